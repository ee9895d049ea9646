<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="fi">
<context>
    <name>TFormAbout</name>
    <message>
        <source>(c) 2001 Sparvik-tiimi</source>
        <translation>© 2001 das Sparvik-Team</translation>
    </message>
    <message>
        <source>Vapaa ohjelma, lisenssi GPL-3.0-or-later.</source>
        <translation>Freie Software unter der Lizenz GPL-3.0-or-later.</translation>
    </message>
    <message>
        <source>LCDLabel-komponentti: Kalervo Mäntylä</source>
        <translation>LCDLabel-Komponente von Kalervo Mäntylä</translation>
    </message>
    <message>
        <source>*** Ohjelmointi ***</source>
        <translation>*** Programmierung ***</translation>
    </message>
    <message>
        <source>*** Beta-testaus ***</source>
        <translation>*** Betatest ***</translation>
    </message>
    <message>
        <source>Tietoja Sparvikista</source>
        <translation>Über Sparvik</translation>
    </message>
    <message>
        <source>Avaa kotisivun selaimessa</source>
        <translation>Öffnet die Homepage im Webbrowser</translation>
    </message>
    <message>
        <source>Versio ja tekijät</source>
        <translation>Version und Mitwirkende</translation>
    </message>
    <message>
        <source>Verkkoselainta ei voitu käynnistää. Kotisivu on %1</source>
        <translation>Es konnte kein Webbrowser gestartet werden. Die Homepage ist %1</translation>
    </message>
</context>
<context>
    <name>TFormControls</name>
    <message>
        <source>Ohjaimet</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source> Valitse ohjain </source>
        <translation> Spielen mit </translation>
    </message>
    <message>
        <source>Hiiri</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Näppäimistö</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Punaisen napin näppäin</source>
        <translation>Taste für den roten Knopf</translation>
    </message>
    <message>
        <source>Sinisen napin näppäin</source>
        <translation>Taste für den blauen Knopf</translation>
    </message>
    <message>
        <source>Vihreän napin näppäin</source>
        <translation>Taste für den grünen Knopf</translation>
    </message>
    <message>
        <source>Keltaisen napin näppäin</source>
        <translation>Taste für den gelben Knopf</translation>
    </message>
</context>
<context>
    <name>TFormSparvik</name>
    <message>
        <source>Tietoja Sparvikista</source>
        <translation>Über Sparvik</translation>
    </message>
    <message>
        <source>Pisteet</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Taso</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Nappeja painettavana</source>
        <translation>Noch zu drücken</translation>
    </message>
    <message>
        <source>Napit</source>
        <translation>Knöpfe</translation>
    </message>
    <message>
        <source>&amp;Peli</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Uusi</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Lopeta</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Asetukset</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Ohjaimet...</source>
        <translation>&amp;Steuerung…</translation>
    </message>
    <message>
        <source>&amp;Äänet</source>
        <translation>&amp;Klänge</translation>
    </message>
    <message>
        <source>&amp;Ohje</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Apua</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Tietoja...</source>
        <translation>&amp;Über Sparvik</translation>
    </message>
    <message>
        <source>&amp;Uusi peli</source>
        <translation>Sta&amp;rten</translation>
    </message>
    <message>
        <source> Peli</source>
        <translation> Modus</translation>
    </message>
    <message>
        <source>Taso:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>Nappeja painettavana:</source>
        <translation>Noch zu drücken:</translation>
    </message>
    <message>
        <source>Painoit väärää nappia, pelaa uudelleen!</source>
        <translation>Du hast den falschen Knopf gedrückt. Spiel noch einmal!</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>&amp;Sisällys</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Takaisin</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Eteenpäin</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>Ohjetiedostoa %1 ei löydy.</source>
        <translation>Die Hilfedatei %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Ohjetiedostoa %1 ei voi lukea.</source>
        <translation>Die Hilfedatei %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Ohje</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Ohjetiedostoa %1 ei voi näyttää: se on vaurioitunut.</source>
        <translation>Die Hilfedatei %1 kann nicht angezeigt werden: sie ist beschädigt.</translation>
    </message>
    <message>
        <source>&amp;Sulje</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>THiScore</name>
    <message>
        <source>Nimi</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>TPeliNappi</name>
    <message>
        <source>Punainen nappi</source>
        <translation>Roter Knopf</translation>
    </message>
    <message>
        <source>Sininen nappi</source>
        <translation>Blauer Knopf</translation>
    </message>
    <message>
        <source>Vihreä nappi</source>
        <translation>Grüner Knopf</translation>
    </message>
    <message>
        <source>Keltainen nappi</source>
        <translation>Gelber Knopf</translation>
    </message>
    <message>
        <source>palaa</source>
        <translation>leuchtet</translation>
    </message>
    <message>
        <source>sammunut</source>
        <translation>aus</translation>
    </message>
</context>
<context>
    <name>TableLock</name>
    <message>
        <source>Tiedosto %1 on toisen Sparvikin käytössä. Yritä hetken kuluttua uudelleen.</source>
        <translation>Die Datei %1 wird gerade in einem anderen Sparvik-Fenster benutzt. Versuch es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voi tallentaa: %2 ei ole Sparvikin lukko. Poista se ja yritä uudelleen.</source>
        <translation>Die Datei %1 kann nicht gespeichert werden: %2 ist keine Sperrdatei von Sparvik. Entferne sie und versuch es noch einmal.</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voi tallentaa: lukkoa %2 ei voi lukea. Poista se ja yritä uudelleen.</source>
        <translation>Die Datei %1 kann nicht gespeichert werden: Die Sperrdatei %2 kann nicht gelesen werden. Entferne sie und versuch es noch einmal.</translation>
    </message>
</context>
</TS>
