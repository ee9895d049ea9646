<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="fi">
<context>
    <name>TFormAbout</name>
    <message>
        <source>(c) 2001 Sparvik-tiimi</source>
        <translation>© 2001 el equipo de Sparvik</translation>
    </message>
    <message>
        <source>Vapaa ohjelma, lisenssi GPL-3.0-or-later.</source>
        <translation>Software libre con licencia GPL-3.0-or-later.</translation>
    </message>
    <message>
        <source>LCDLabel-komponentti: Kalervo Mäntylä</source>
        <translation>Componente LCDLabel de Kalervo Mäntylä</translation>
    </message>
    <message>
        <source>*** Ohjelmointi ***</source>
        <translation>*** Programación ***</translation>
    </message>
    <message>
        <source>*** Beta-testaus ***</source>
        <translation>*** Pruebas beta ***</translation>
    </message>
    <message>
        <source>Tietoja Sparvikista</source>
        <translation>Acerca de Sparvik</translation>
    </message>
    <message>
        <source>Avaa kotisivun selaimessa</source>
        <translation>Abre la página web en el navegador</translation>
    </message>
    <message>
        <source>Versio ja tekijät</source>
        <translation>Versión y créditos</translation>
    </message>
    <message>
        <source>Verkkoselainta ei voitu käynnistää. Kotisivu on %1</source>
        <translation>No se ha podido abrir ningún navegador web. La página web es %1</translation>
    </message>
</context>
<context>
    <name>TFormControls</name>
    <message>
        <source>Ohjaimet</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source> Valitse ohjain </source>
        <translation> Jugar con </translation>
    </message>
    <message>
        <source>Hiiri</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>Näppäimistö</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Punaisen napin näppäin</source>
        <translation>Tecla del botón rojo</translation>
    </message>
    <message>
        <source>Sinisen napin näppäin</source>
        <translation>Tecla del botón azul</translation>
    </message>
    <message>
        <source>Vihreän napin näppäin</source>
        <translation>Tecla del botón verde</translation>
    </message>
    <message>
        <source>Keltaisen napin näppäin</source>
        <translation>Tecla del botón amarillo</translation>
    </message>
</context>
<context>
    <name>TFormSparvik</name>
    <message>
        <source>Tietoja Sparvikista</source>
        <translation>Acerca de Sparvik</translation>
    </message>
    <message>
        <source>Pisteet</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Taso</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Nappeja painettavana</source>
        <translation>Pulsaciones restantes</translation>
    </message>
    <message>
        <source>Napit</source>
        <translation>Botones</translation>
    </message>
    <message>
        <source>&amp;Peli</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Uusi</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Lopeta</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Asetukset</source>
        <translation>&amp;Preferencias</translation>
    </message>
    <message>
        <source>&amp;Ohjaimet...</source>
        <translation>&amp;Controles…</translation>
    </message>
    <message>
        <source>&amp;Äänet</source>
        <translation>&amp;Sonidos</translation>
    </message>
    <message>
        <source>&amp;Ohje</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;Apua</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Tietoja...</source>
        <translation>&amp;Acerca de Sparvik</translation>
    </message>
    <message>
        <source>&amp;Uusi peli</source>
        <translation>&amp;Empezar</translation>
    </message>
    <message>
        <source> Peli</source>
        <translation> Modo</translation>
    </message>
    <message>
        <source>Taso:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>Nappeja painettavana:</source>
        <translation>Pulsaciones restantes:</translation>
    </message>
    <message>
        <source>Painoit väärää nappia, pelaa uudelleen!</source>
        <translation>Has pulsado el botón equivocado. ¡Juega otra vez!</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>&amp;Sisällys</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Takaisin</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Eteenpäin</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>Ohjetiedostoa %1 ei löydy.</source>
        <translation>No se encuentra el archivo de ayuda %1.</translation>
    </message>
    <message>
        <source>Ohjetiedostoa %1 ei voi lukea.</source>
        <translation>No se puede leer el archivo de ayuda %1.</translation>
    </message>
    <message>
        <source>Ohje</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Ohjetiedostoa %1 ei voi näyttää: se on vaurioitunut.</source>
        <translation>No se puede mostrar el archivo de ayuda %1: está dañado.</translation>
    </message>
    <message>
        <source>&amp;Sulje</source>
        <translation>Ce&amp;rrar</translation>
    </message>
</context>
<context>
    <name>THiScore</name>
    <message>
        <source>Nimi</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>TPeliNappi</name>
    <message>
        <source>Punainen nappi</source>
        <translation>Botón rojo</translation>
    </message>
    <message>
        <source>Sininen nappi</source>
        <translation>Botón azul</translation>
    </message>
    <message>
        <source>Vihreä nappi</source>
        <translation>Botón verde</translation>
    </message>
    <message>
        <source>Keltainen nappi</source>
        <translation>Botón amarillo</translation>
    </message>
    <message>
        <source>palaa</source>
        <translation>encendido</translation>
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
        <translation>Otra copia de Sparvik está usando el archivo %1. Inténtalo de nuevo dentro de un momento.</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voi tallentaa: %2 ei ole Sparvikin lukko. Poista se ja yritä uudelleen.</source>
        <translation>No se puede guardar %1: %2 no es un archivo de bloqueo de Sparvik. Elimínalo e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voi tallentaa: lukkoa %2 ei voi lukea. Poista se ja yritä uudelleen.</source>
        <translation>No se puede guardar %1: no se puede leer el archivo de bloqueo %2. Elimínalo e inténtalo de nuevo.</translation>
    </message>
</context>
</TS>
