<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="fi">
<context>
    <name>TFormAbout</name>
    <message>
        <source>(c) 2001 Sparvik-tiimi</source>
        <translation>© 2001 a equipa do Sparvik</translation>
    </message>
    <message>
        <source>Vapaa ohjelma, lisenssi GPL-3.0-or-later.</source>
        <translation>Software livre, licenciado sob a GPL-3.0-or-later.</translation>
    </message>
    <message>
        <source>LCDLabel-komponentti: Kalervo Mäntylä</source>
        <translation>Componente LCDLabel de Kalervo Mäntylä</translation>
    </message>
    <message>
        <source>*** Ohjelmointi ***</source>
        <translation>*** Programação ***</translation>
    </message>
    <message>
        <source>*** Beta-testaus ***</source>
        <translation>*** Testes beta ***</translation>
    </message>
    <message>
        <source>Tietoja Sparvikista</source>
        <translation>Acerca do Sparvik</translation>
    </message>
    <message>
        <source>Avaa kotisivun selaimessa</source>
        <translation>Abre a página do Sparvik no navegador</translation>
    </message>
    <message>
        <source>Versio ja tekijät</source>
        <translation>Versão e créditos</translation>
    </message>
    <message>
        <source>Verkkoselainta ei voitu käynnistää. Kotisivu on %1</source>
        <translation>Não foi possível abrir um navegador. A página do Sparvik é %1</translation>
    </message>
</context>
<context>
    <name>TFormControls</name>
    <message>
        <source>Ohjaimet</source>
        <translation>Controlos</translation>
    </message>
    <message>
        <source> Valitse ohjain </source>
        <translation> Jogar com </translation>
    </message>
    <message>
        <source>Hiiri</source>
        <translation>Rato</translation>
    </message>
    <message>
        <source>Näppäimistö</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Punaisen napin näppäin</source>
        <translation>Tecla do botão vermelho</translation>
    </message>
    <message>
        <source>Sinisen napin näppäin</source>
        <translation>Tecla do botão azul</translation>
    </message>
    <message>
        <source>Vihreän napin näppäin</source>
        <translation>Tecla do botão verde</translation>
    </message>
    <message>
        <source>Keltaisen napin näppäin</source>
        <translation>Tecla do botão amarelo</translation>
    </message>
</context>
<context>
    <name>TFormSparvik</name>
    <message>
        <source>Tietoja Sparvikista</source>
        <translation>Acerca do Sparvik</translation>
    </message>
    <message>
        <source>Pisteet</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Taso</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Nappeja painettavana</source>
        <translation>Toques restantes</translation>
    </message>
    <message>
        <source>Napit</source>
        <translation>Botões</translation>
    </message>
    <message>
        <source>&amp;Peli</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;Uusi</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Lopeta</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Asetukset</source>
        <translation>&amp;Definições</translation>
    </message>
    <message>
        <source>&amp;Ohjaimet...</source>
        <translation>&amp;Controlos…</translation>
    </message>
    <message>
        <source>&amp;Äänet</source>
        <translation>&amp;Sons</translation>
    </message>
    <message>
        <source>&amp;Ohje</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;Apua</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>&amp;Tietoja...</source>
        <translation>&amp;Acerca do Sparvik</translation>
    </message>
    <message>
        <source>&amp;Uusi peli</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source> Peli</source>
        <translation> Modo</translation>
    </message>
    <message>
        <source>Taso:</source>
        <translation>Nível:</translation>
    </message>
    <message>
        <source>Nappeja painettavana:</source>
        <translation>Toques restantes:</translation>
    </message>
    <message>
        <source>Painoit väärää nappia, pelaa uudelleen!</source>
        <translation>Carregou no botão errado. Jogue outra vez!</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>&amp;Sisällys</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>&amp;Takaisin</source>
        <translation>&amp;Recuar</translation>
    </message>
    <message>
        <source>&amp;Eteenpäin</source>
        <translation>A&amp;vançar</translation>
    </message>
    <message>
        <source>Ohjetiedostoa %1 ei löydy.</source>
        <translation>Não foi possível encontrar o ficheiro de ajuda %1.</translation>
    </message>
    <message>
        <source>Ohjetiedostoa %1 ei voi lukea.</source>
        <translation>Não foi possível ler o ficheiro de ajuda %1.</translation>
    </message>
    <message>
        <source>Ohje</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Ohjetiedostoa %1 ei voi näyttää: se on vaurioitunut.</source>
        <translation>Não foi possível mostrar o ficheiro de ajuda %1: está danificado.</translation>
    </message>
    <message>
        <source>&amp;Sulje</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>THiScore</name>
    <message>
        <source>Nimi</source>
        <translation>Nome</translation>
    </message>
</context>
<context>
    <name>TPeliNappi</name>
    <message>
        <source>Punainen nappi</source>
        <translation>Botão vermelho</translation>
    </message>
    <message>
        <source>Sininen nappi</source>
        <translation>Botão azul</translation>
    </message>
    <message>
        <source>Vihreä nappi</source>
        <translation>Botão verde</translation>
    </message>
    <message>
        <source>Keltainen nappi</source>
        <translation>Botão amarelo</translation>
    </message>
    <message>
        <source>palaa</source>
        <translation>aceso</translation>
    </message>
    <message>
        <source>sammunut</source>
        <translation>apagado</translation>
    </message>
</context>
<context>
    <name>TableLock</name>
    <message>
        <source>Tiedosto %1 on toisen Sparvikin käytössä. Yritä hetken kuluttua uudelleen.</source>
        <translation>O ficheiro %1 está a ser usado por outra cópia do Sparvik. Tente novamente daqui a pouco.</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voi tallentaa: %2 ei ole Sparvikin lukko. Poista se ja yritä uudelleen.</source>
        <translation>Não foi possível guardar %1: %2 não é um ficheiro de bloqueio do Sparvik. Remova-o e tente novamente.</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voi tallentaa: lukkoa %2 ei voi lukea. Poista se ja yritä uudelleen.</source>
        <translation>Não foi possível guardar %1: não é possível ler o ficheiro de bloqueio %2. Remova-o e tente novamente.</translation>
    </message>
</context>
</TS>
