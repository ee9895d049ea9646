<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="fi">
<context>
    <name>TFormAbout</name>
    <message>
        <source>(c) 2001 Sparvik-tiimi</source>
        <translation>© 2001 Sparvik-teamet</translation>
    </message>
    <message>
        <source>Vapaa ohjelma, lisenssi GPL-3.0-or-later.</source>
        <translation>Fri programvara under licensen GPL-3.0-or-later.</translation>
    </message>
    <message>
        <source>LCDLabel-komponentti: Kalervo Mäntylä</source>
        <translation>LCDLabel-komponenten av Kalervo Mäntylä</translation>
    </message>
    <message>
        <source>*** Ohjelmointi ***</source>
        <translation>*** Programmering ***</translation>
    </message>
    <message>
        <source>*** Beta-testaus ***</source>
        <translation>*** Betatestning ***</translation>
    </message>
    <message>
        <source>Tietoja Sparvikista</source>
        <translation>Om Sparvik</translation>
    </message>
    <message>
        <source>Avaa kotisivun selaimessa</source>
        <translation>Öppnar hemsidan i webbläsaren</translation>
    </message>
    <message>
        <source>Versio ja tekijät</source>
        <translation>Version och medverkande</translation>
    </message>
    <message>
        <source>Verkkoselainta ei voitu käynnistää. Kotisivu on %1</source>
        <translation>Ingen webbläsare kunde startas. Hemsidan finns på %1</translation>
    </message>
</context>
<context>
    <name>TFormControls</name>
    <message>
        <source>Ohjaimet</source>
        <translation>Kontroller</translation>
    </message>
    <message>
        <source> Valitse ohjain </source>
        <translation> Spela med </translation>
    </message>
    <message>
        <source>Hiiri</source>
        <translation>Mus</translation>
    </message>
    <message>
        <source>Näppäimistö</source>
        <translation>Tangentbord</translation>
    </message>
    <message>
        <source>Punaisen napin näppäin</source>
        <translation>Tangent för röda knappen</translation>
    </message>
    <message>
        <source>Sinisen napin näppäin</source>
        <translation>Tangent för blå knappen</translation>
    </message>
    <message>
        <source>Vihreän napin näppäin</source>
        <translation>Tangent för gröna knappen</translation>
    </message>
    <message>
        <source>Keltaisen napin näppäin</source>
        <translation>Tangent för gula knappen</translation>
    </message>
</context>
<context>
    <name>TFormSparvik</name>
    <message>
        <source>Tietoja Sparvikista</source>
        <translation>Om Sparvik</translation>
    </message>
    <message>
        <source>Pisteet</source>
        <translation>Poäng</translation>
    </message>
    <message>
        <source>Taso</source>
        <translation>Nivå</translation>
    </message>
    <message>
        <source>Nappeja painettavana</source>
        <translation>Återstående tryck</translation>
    </message>
    <message>
        <source>Napit</source>
        <translation>Knappar</translation>
    </message>
    <message>
        <source>&amp;Peli</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;Uusi</source>
        <translation>&amp;Nytt spel</translation>
    </message>
    <message>
        <source>&amp;Lopeta</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>&amp;Asetukset</source>
        <translation>&amp;Inställningar</translation>
    </message>
    <message>
        <source>&amp;Ohjaimet...</source>
        <translation>&amp;Kontroller…</translation>
    </message>
    <message>
        <source>&amp;Äänet</source>
        <translation>&amp;Ljud</translation>
    </message>
    <message>
        <source>&amp;Ohje</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>&amp;Apua</source>
        <translation>&amp;Innehåll</translation>
    </message>
    <message>
        <source>&amp;Tietoja...</source>
        <translation>&amp;Om Sparvik</translation>
    </message>
    <message>
        <source>&amp;Uusi peli</source>
        <translation>&amp;Nytt spel</translation>
    </message>
    <message>
        <source> Peli</source>
        <translation> Spelläge</translation>
    </message>
    <message>
        <source>Taso:</source>
        <translation>Nivå:</translation>
    </message>
    <message>
        <source>Nappeja painettavana:</source>
        <translation>Återstående tryck:</translation>
    </message>
    <message>
        <source>Painoit väärää nappia, pelaa uudelleen!</source>
        <translation>Du tryckte på fel knapp. Spela igen!</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>&amp;Sisällys</source>
        <translation>&amp;Innehåll</translation>
    </message>
    <message>
        <source>&amp;Takaisin</source>
        <translation>&amp;Bakåt</translation>
    </message>
    <message>
        <source>&amp;Eteenpäin</source>
        <translation>&amp;Framåt</translation>
    </message>
    <message>
        <source>Ohjetiedostoa %1 ei löydy.</source>
        <translation>Kunde inte hitta hjälpfilen %1.</translation>
    </message>
    <message>
        <source>Ohjetiedostoa %1 ei voi lukea.</source>
        <translation>Kunde inte läsa hjälpfilen %1.</translation>
    </message>
    <message>
        <source>Ohje</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Ohjetiedostoa %1 ei voi näyttää: se on vaurioitunut.</source>
        <translation>Kunde inte visa hjälpfilen %1: den är skadad.</translation>
    </message>
    <message>
        <source>&amp;Sulje</source>
        <translation>&amp;Stäng</translation>
    </message>
</context>
<context>
    <name>THiScore</name>
    <message>
        <source>Nimi</source>
        <translation>Namn</translation>
    </message>
</context>
<context>
    <name>TPeliNappi</name>
    <message>
        <source>Punainen nappi</source>
        <translation>Röd knapp</translation>
    </message>
    <message>
        <source>Sininen nappi</source>
        <translation>Blå knapp</translation>
    </message>
    <message>
        <source>Vihreä nappi</source>
        <translation>Grön knapp</translation>
    </message>
    <message>
        <source>Keltainen nappi</source>
        <translation>Gul knapp</translation>
    </message>
    <message>
        <source>palaa</source>
        <translation>tänd</translation>
    </message>
    <message>
        <source>sammunut</source>
        <translation>släckt</translation>
    </message>
</context>
<context>
    <name>TableLock</name>
    <message>
        <source>Tiedosto %1 on toisen Sparvikin käytössä. Yritä hetken kuluttua uudelleen.</source>
        <translation>Filen %1 används av ett annat Sparvik-spel. Försök igen om en stund.</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voi tallentaa: %2 ei ole Sparvikin lukko. Poista se ja yritä uudelleen.</source>
        <translation>Det går inte att spara %1: %2 är inget Sparvik-lås. Ta bort det och försök igen.</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voi tallentaa: lukkoa %2 ei voi lukea. Poista se ja yritä uudelleen.</source>
        <translation>Det går inte att spara %1: låset %2 går inte att läsa. Ta bort det och försök igen.</translation>
    </message>
</context>
</TS>
