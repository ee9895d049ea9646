<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="fi">
<context>
    <name>TFormAbout</name>
    <message>
        <source>(c) 2001 Sparvik-tiimi</source>
        <translation>© 2001 il team di Sparvik</translation>
    </message>
    <message>
        <source>Vapaa ohjelma, lisenssi GPL-3.0-or-later.</source>
        <translation>Software libero con licenza GPL-3.0-or-later.</translation>
    </message>
    <message>
        <source>LCDLabel-komponentti: Kalervo Mäntylä</source>
        <translation>Componente LCDLabel di Kalervo Mäntylä</translation>
    </message>
    <message>
        <source>*** Ohjelmointi ***</source>
        <translation>*** Programmazione ***</translation>
    </message>
    <message>
        <source>*** Beta-testaus ***</source>
        <translation>*** Beta test ***</translation>
    </message>
    <message>
        <source>Tietoja Sparvikista</source>
        <translation>Informazioni su Sparvik</translation>
    </message>
    <message>
        <source>Avaa kotisivun selaimessa</source>
        <translation>Apre il sito web nel browser</translation>
    </message>
    <message>
        <source>Versio ja tekijät</source>
        <translation>Versione e riconoscimenti</translation>
    </message>
    <message>
        <source>Verkkoselainta ei voitu käynnistää. Kotisivu on %1</source>
        <translation>Impossibile avviare un browser web. Il sito web è %1</translation>
    </message>
</context>
<context>
    <name>TFormControls</name>
    <message>
        <source>Ohjaimet</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source> Valitse ohjain </source>
        <translation> Gioca con </translation>
    </message>
    <message>
        <source>Hiiri</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Näppäimistö</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>Punaisen napin näppäin</source>
        <translation>Tasto del pulsante rosso</translation>
    </message>
    <message>
        <source>Sinisen napin näppäin</source>
        <translation>Tasto del pulsante blu</translation>
    </message>
    <message>
        <source>Vihreän napin näppäin</source>
        <translation>Tasto del pulsante verde</translation>
    </message>
    <message>
        <source>Keltaisen napin näppäin</source>
        <translation>Tasto del pulsante giallo</translation>
    </message>
</context>
<context>
    <name>TFormSparvik</name>
    <message>
        <source>Tietoja Sparvikista</source>
        <translation>Informazioni su Sparvik</translation>
    </message>
    <message>
        <source>Pisteet</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Taso</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Nappeja painettavana</source>
        <translation>Pressioni rimaste</translation>
    </message>
    <message>
        <source>Napit</source>
        <translation>Pulsanti</translation>
    </message>
    <message>
        <source>&amp;Peli</source>
        <translation>&amp;Gioco</translation>
    </message>
    <message>
        <source>&amp;Uusi</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Lopeta</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Asetukset</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Ohjaimet...</source>
        <translation>&amp;Comandi…</translation>
    </message>
    <message>
        <source>&amp;Äänet</source>
        <translation>&amp;Suoni</translation>
    </message>
    <message>
        <source>&amp;Ohje</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Apua</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;Tietoja...</source>
        <translation>&amp;Informazioni su Sparvik</translation>
    </message>
    <message>
        <source>&amp;Uusi peli</source>
        <translation>Gi&amp;oca</translation>
    </message>
    <message>
        <source> Peli</source>
        <translation> Modalità</translation>
    </message>
    <message>
        <source>Taso:</source>
        <translation>Livello:</translation>
    </message>
    <message>
        <source>Nappeja painettavana:</source>
        <translation>Pressioni rimaste:</translation>
    </message>
    <message>
        <source>Painoit väärää nappia, pelaa uudelleen!</source>
        <translation>Hai premuto il pulsante sbagliato. Gioca di nuovo!</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>&amp;Sisällys</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;Takaisin</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Eteenpäin</source>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <source>Ohjetiedostoa %1 ei löydy.</source>
        <translation>Impossibile trovare il file della guida %1.</translation>
    </message>
    <message>
        <source>Ohjetiedostoa %1 ei voi lukea.</source>
        <translation>Impossibile leggere il file della guida %1.</translation>
    </message>
    <message>
        <source>Ohje</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Ohjetiedostoa %1 ei voi näyttää: se on vaurioitunut.</source>
        <translation>Impossibile mostrare il file della guida %1: è danneggiato.</translation>
    </message>
    <message>
        <source>&amp;Sulje</source>
        <translation>&amp;Chiudi</translation>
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
        <translation>Pulsante rosso</translation>
    </message>
    <message>
        <source>Sininen nappi</source>
        <translation>Pulsante blu</translation>
    </message>
    <message>
        <source>Vihreä nappi</source>
        <translation>Pulsante verde</translation>
    </message>
    <message>
        <source>Keltainen nappi</source>
        <translation>Pulsante giallo</translation>
    </message>
    <message>
        <source>palaa</source>
        <translation>acceso</translation>
    </message>
    <message>
        <source>sammunut</source>
        <translation>spento</translation>
    </message>
</context>
<context>
    <name>TableLock</name>
    <message>
        <source>Tiedosto %1 on toisen Sparvikin käytössä. Yritä hetken kuluttua uudelleen.</source>
        <translation>Il file %1 è in uso da parte di un’altra copia di Sparvik. Riprova tra un momento.</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voi tallentaa: %2 ei ole Sparvikin lukko. Poista se ja yritä uudelleen.</source>
        <translation>Impossibile salvare %1: %2 non è un file di blocco di Sparvik. Rimuovilo e riprova.</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voi tallentaa: lukkoa %2 ei voi lukea. Poista se ja yritä uudelleen.</source>
        <translation>Impossibile salvare %1: impossibile leggere il file di blocco %2. Rimuovilo e riprova.</translation>
    </message>
</context>
</TS>
