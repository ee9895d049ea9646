<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="fi">
<context>
    <name>TFormAbout</name>
    <message>
        <source>(c) 2001 Sparvik-tiimi</source>
        <translation>© 2001 Sparvik-holdet</translation>
    </message>
    <message>
        <source>Vapaa ohjelma, lisenssi GPL-3.0-or-later.</source>
        <translation>Fri software under licensen GPL-3.0-or-later.</translation>
    </message>
    <message>
        <source>LCDLabel-komponentti: Kalervo Mäntylä</source>
        <translation>LCDLabel-komponenten af Kalervo Mäntylä</translation>
    </message>
    <message>
        <source>*** Ohjelmointi ***</source>
        <translation>*** Programmering ***</translation>
    </message>
    <message>
        <source>*** Beta-testaus ***</source>
        <translation>*** Betatest ***</translation>
    </message>
    <message>
        <source>Tietoja Sparvikista</source>
        <translation>Om Sparvik</translation>
    </message>
    <message>
        <source>Avaa kotisivun selaimessa</source>
        <translation>Åbner hjemmesiden i din webbrowser</translation>
    </message>
    <message>
        <source>Versio ja tekijät</source>
        <translation>Version og medvirkende</translation>
    </message>
    <message>
        <source>Verkkoselainta ei voitu käynnistää. Kotisivu on %1</source>
        <translation>Kunne ikke starte en webbrowser. Hjemmesiden er %1</translation>
    </message>
</context>
<context>
    <name>TFormControls</name>
    <message>
        <source>Ohjaimet</source>
        <translation>Styring</translation>
    </message>
    <message>
        <source> Valitse ohjain </source>
        <translation> Spil med </translation>
    </message>
    <message>
        <source>Hiiri</source>
        <translation>Mus</translation>
    </message>
    <message>
        <source>Näppäimistö</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Punaisen napin näppäin</source>
        <translation>Tast til den røde knap</translation>
    </message>
    <message>
        <source>Sinisen napin näppäin</source>
        <translation>Tast til den blå knap</translation>
    </message>
    <message>
        <source>Vihreän napin näppäin</source>
        <translation>Tast til den grønne knap</translation>
    </message>
    <message>
        <source>Keltaisen napin näppäin</source>
        <translation>Tast til den gule knap</translation>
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
        <translation>Point</translation>
    </message>
    <message>
        <source>Taso</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Nappeja painettavana</source>
        <translation>Resterende tryk</translation>
    </message>
    <message>
        <source>Napit</source>
        <translation>Knapper</translation>
    </message>
    <message>
        <source>&amp;Peli</source>
        <translation>&amp;Spil</translation>
    </message>
    <message>
        <source>&amp;Uusi</source>
        <translation>&amp;Nyt spil</translation>
    </message>
    <message>
        <source>&amp;Lopeta</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>&amp;Asetukset</source>
        <translation>&amp;Indstillinger</translation>
    </message>
    <message>
        <source>&amp;Ohjaimet...</source>
        <translation>&amp;Styring…</translation>
    </message>
    <message>
        <source>&amp;Äänet</source>
        <translation>&amp;Lyd</translation>
    </message>
    <message>
        <source>&amp;Ohje</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>&amp;Apua</source>
        <translation>&amp;Indhold</translation>
    </message>
    <message>
        <source>&amp;Tietoja...</source>
        <translation>&amp;Om Sparvik</translation>
    </message>
    <message>
        <source>&amp;Uusi peli</source>
        <translation>&amp;Nyt spil</translation>
    </message>
    <message>
        <source> Peli</source>
        <translation> Spiltype</translation>
    </message>
    <message>
        <source>Taso:</source>
        <translation>Niveau:</translation>
    </message>
    <message>
        <source>Nappeja painettavana:</source>
        <translation>Resterende tryk:</translation>
    </message>
    <message>
        <source>Painoit väärää nappia, pelaa uudelleen!</source>
        <translation>Du trykkede på den forkerte knap. Spil igen!</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>&amp;Sisällys</source>
        <translation>&amp;Indhold</translation>
    </message>
    <message>
        <source>&amp;Takaisin</source>
        <translation>&amp;Tilbage</translation>
    </message>
    <message>
        <source>&amp;Eteenpäin</source>
        <translation>&amp;Frem</translation>
    </message>
    <message>
        <source>Ohjetiedostoa %1 ei löydy.</source>
        <translation>Kan ikke finde hjælpefilen %1.</translation>
    </message>
    <message>
        <source>Ohjetiedostoa %1 ei voi lukea.</source>
        <translation>Kan ikke læse hjælpefilen %1.</translation>
    </message>
    <message>
        <source>Ohje</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Ohjetiedostoa %1 ei voi näyttää: se on vaurioitunut.</source>
        <translation>Kan ikke vise hjælpefilen %1: den er beskadiget.</translation>
    </message>
    <message>
        <source>&amp;Sulje</source>
        <translation>&amp;Luk</translation>
    </message>
</context>
<context>
    <name>THiScore</name>
    <message>
        <source>Nimi</source>
        <translation>Navn</translation>
    </message>
</context>
<context>
    <name>TPeliNappi</name>
    <message>
        <source>Punainen nappi</source>
        <translation>Rød knap</translation>
    </message>
    <message>
        <source>Sininen nappi</source>
        <translation>Blå knap</translation>
    </message>
    <message>
        <source>Vihreä nappi</source>
        <translation>Grøn knap</translation>
    </message>
    <message>
        <source>Keltainen nappi</source>
        <translation>Gul knap</translation>
    </message>
    <message>
        <source>palaa</source>
        <translation>tændt</translation>
    </message>
    <message>
        <source>sammunut</source>
        <translation>slukket</translation>
    </message>
</context>
<context>
    <name>TableLock</name>
    <message>
        <source>Tiedosto %1 on toisen Sparvikin käytössä. Yritä hetken kuluttua uudelleen.</source>
        <translation>Filen %1 bruges af en anden kopi af Sparvik. Prøv igen om lidt.</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voi tallentaa: %2 ei ole Sparvikin lukko. Poista se ja yritä uudelleen.</source>
        <translation>Kan ikke gemme %1: %2 er ikke en låsefil fra Sparvik. Fjern den, og prøv igen.</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voi tallentaa: lukkoa %2 ei voi lukea. Poista se ja yritä uudelleen.</source>
        <translation>Kan ikke gemme %1: låsefilen %2 kan ikke læses. Fjern den, og prøv igen.</translation>
    </message>
</context>
</TS>
