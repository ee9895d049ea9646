<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fi">
<context>
    <name>TFormAbout</name>
    <message>
        <source>(c) 2001 Sparvik-tiimi</source>
        <translation>© 2001 the Sparvik team</translation>
    </message>
    <message>
        <source>Vapaa ohjelma, lisenssi GPL-3.0-or-later.</source>
        <translation>Free software, licensed under GPL-3.0-or-later.</translation>
    </message>
    <message>
        <source>LCDLabel-komponentti: Kalervo Mäntylä</source>
        <translation>LCDLabel component by Kalervo Mäntylä</translation>
    </message>
    <message>
        <source>*** Ohjelmointi ***</source>
        <translation>*** Programming ***</translation>
    </message>
    <message>
        <source>*** Beta-testaus ***</source>
        <translation>*** Beta testing ***</translation>
    </message>
    <message>
        <source>Tietoja Sparvikista</source>
        <translation>About Sparvik</translation>
    </message>
    <message>
        <source>Avaa kotisivun selaimessa</source>
        <translation>Opens the home page in your web browser</translation>
    </message>
    <message>
        <source>Versio ja tekijät</source>
        <translation>Version and credits</translation>
    </message>
    <message>
        <source>Verkkoselainta ei voitu käynnistää. Kotisivu on %1</source>
        <translation>No web browser could be started. The home page is %1</translation>
    </message>
</context>
<context>
    <name>TFormControls</name>
    <message>
        <source>Ohjaimet</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source> Valitse ohjain </source>
        <translation> Play with </translation>
    </message>
    <message>
        <source>Hiiri</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Näppäimistö</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>Punaisen napin näppäin</source>
        <translation>Key for the red button</translation>
    </message>
    <message>
        <source>Sinisen napin näppäin</source>
        <translation>Key for the blue button</translation>
    </message>
    <message>
        <source>Vihreän napin näppäin</source>
        <translation>Key for the green button</translation>
    </message>
    <message>
        <source>Keltaisen napin näppäin</source>
        <translation>Key for the yellow button</translation>
    </message>
</context>
<context>
    <name>TFormSparvik</name>
    <message>
        <source>Tietoja Sparvikista</source>
        <translation>About Sparvik</translation>
    </message>
    <message>
        <source>Pisteet</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Taso</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Nappeja painettavana</source>
        <translation>Presses left</translation>
    </message>
    <message>
        <source>Napit</source>
        <translation>Buttons</translation>
    </message>
    <message>
        <source>&amp;Peli</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Uusi</source>
        <translation>&amp;New Game</translation>
    </message>
    <message>
        <source>&amp;Lopeta</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Asetukset</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>&amp;Ohjaimet...</source>
        <translation>&amp;Controls…</translation>
    </message>
    <message>
        <source>&amp;Äänet</source>
        <translation>&amp;Sounds</translation>
    </message>
    <message>
        <source>&amp;Ohje</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Apua</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>&amp;Tietoja...</source>
        <translation>&amp;About Sparvik</translation>
    </message>
    <message>
        <source>&amp;Uusi peli</source>
        <translation>&amp;New Game</translation>
    </message>
    <message>
        <source> Peli</source>
        <translation> Mode</translation>
    </message>
    <message>
        <source>Taso:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>Nappeja painettavana:</source>
        <translation>Presses left:</translation>
    </message>
    <message>
        <source>Painoit väärää nappia, pelaa uudelleen!</source>
        <translation>You pressed the wrong button. Play again!</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>&amp;Sisällys</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>&amp;Takaisin</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>&amp;Eteenpäin</source>
        <translation>&amp;Forward</translation>
    </message>
    <message>
        <source>Ohjetiedostoa %1 ei löydy.</source>
        <translation>Could not find the help file %1.</translation>
    </message>
    <message>
        <source>Ohjetiedostoa %1 ei voi lukea.</source>
        <translation>Could not read the help file %1.</translation>
    </message>
    <message>
        <source>Ohje</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Ohjetiedostoa %1 ei voi näyttää: se on vaurioitunut.</source>
        <translation>Could not show the help file %1: it is damaged.</translation>
    </message>
    <message>
        <source>&amp;Sulje</source>
        <translation>&amp;Close</translation>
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
        <translation>Red button</translation>
    </message>
    <message>
        <source>Sininen nappi</source>
        <translation>Blue button</translation>
    </message>
    <message>
        <source>Vihreä nappi</source>
        <translation>Green button</translation>
    </message>
    <message>
        <source>Keltainen nappi</source>
        <translation>Yellow button</translation>
    </message>
    <message>
        <source>palaa</source>
        <translation>lit</translation>
    </message>
    <message>
        <source>sammunut</source>
        <translation>off</translation>
    </message>
</context>
<context>
    <name>TableLock</name>
    <message>
        <source>Tiedosto %1 on toisen Sparvikin käytössä. Yritä hetken kuluttua uudelleen.</source>
        <translation>The file %1 is in use by another copy of Sparvik. Try again in a moment.</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voi tallentaa: %2 ei ole Sparvikin lukko. Poista se ja yritä uudelleen.</source>
        <translation>Cannot save %1: %2 is not a Sparvik lock. Remove it and try again.</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voi tallentaa: lukkoa %2 ei voi lukea. Poista se ja yritä uudelleen.</source>
        <translation>Cannot save %1: the lock %2 cannot be read. Remove it and try again.</translation>
    </message>
</context>
</TS>
