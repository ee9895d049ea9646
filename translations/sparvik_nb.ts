<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="fi">
<context>
    <name>TFormAbout</name>
    <message>
        <source>(c) 2001 Sparvik-tiimi</source>
        <translation>© 2001 Sparvik-teamet</translation>
    </message>
    <message>
        <source>Vapaa ohjelma, lisenssi GPL-3.0-or-later.</source>
        <translation>Fri programvare, lisensiert under GPL-3.0-or-later.</translation>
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
        <translation>*** Betatesting ***</translation>
    </message>
    <message>
        <source>Tietoja Sparvikista</source>
        <translation>Om Sparvik</translation>
    </message>
    <message>
        <source>Avaa kotisivun selaimessa</source>
        <translation>Åpner hjemmesiden i nettleseren</translation>
    </message>
    <message>
        <source>Versio ja tekijät</source>
        <translation>Versjon og bidragsytere</translation>
    </message>
    <message>
        <source>Verkkoselainta ei voitu käynnistää. Kotisivu on %1</source>
        <translation>Kunne ikke starte en nettleser. Hjemmesiden er %1</translation>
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
        <translation> Spill med </translation>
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
        <translation>Tast for den røde knappen</translation>
    </message>
    <message>
        <source>Sinisen napin näppäin</source>
        <translation>Tast for den blå knappen</translation>
    </message>
    <message>
        <source>Vihreän napin näppäin</source>
        <translation>Tast for den grønne knappen</translation>
    </message>
    <message>
        <source>Keltaisen napin näppäin</source>
        <translation>Tast for den gule knappen</translation>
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
        <translation>Poeng</translation>
    </message>
    <message>
        <source>Taso</source>
        <translation>Nivå</translation>
    </message>
    <message>
        <source>Nappeja painettavana</source>
        <translation>Gjenstående trykk</translation>
    </message>
    <message>
        <source>Napit</source>
        <translation>Knapper</translation>
    </message>
    <message>
        <source>&amp;Peli</source>
        <translation>&amp;Spill</translation>
    </message>
    <message>
        <source>&amp;Uusi</source>
        <translation>&amp;Nytt spill</translation>
    </message>
    <message>
        <source>&amp;Lopeta</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>&amp;Asetukset</source>
        <translation>&amp;Innstillinger</translation>
    </message>
    <message>
        <source>&amp;Ohjaimet...</source>
        <translation>&amp;Kontroller…</translation>
    </message>
    <message>
        <source>&amp;Äänet</source>
        <translation>&amp;Lyd</translation>
    </message>
    <message>
        <source>&amp;Ohje</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>&amp;Apua</source>
        <translation>&amp;Innhold</translation>
    </message>
    <message>
        <source>&amp;Tietoja...</source>
        <translation>&amp;Om Sparvik</translation>
    </message>
    <message>
        <source>&amp;Uusi peli</source>
        <translation>&amp;Nytt spill</translation>
    </message>
    <message>
        <source> Peli</source>
        <translation> Modus</translation>
    </message>
    <message>
        <source>Taso:</source>
        <translation>Nivå:</translation>
    </message>
    <message>
        <source>Nappeja painettavana:</source>
        <translation>Gjenstående trykk:</translation>
    </message>
    <message>
        <source>Painoit väärää nappia, pelaa uudelleen!</source>
        <translation>Du trykket på feil knapp. Spill igjen!</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>&amp;Sisällys</source>
        <translation>&amp;Innhold</translation>
    </message>
    <message>
        <source>&amp;Takaisin</source>
        <translation>&amp;Tilbake</translation>
    </message>
    <message>
        <source>&amp;Eteenpäin</source>
        <translation>&amp;Fram</translation>
    </message>
    <message>
        <source>Ohjetiedostoa %1 ei löydy.</source>
        <translation>Finner ikke hjelpefilen %1.</translation>
    </message>
    <message>
        <source>Ohjetiedostoa %1 ei voi lukea.</source>
        <translation>Kan ikke lese hjelpefilen %1.</translation>
    </message>
    <message>
        <source>Ohje</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Ohjetiedostoa %1 ei voi näyttää: se on vaurioitunut.</source>
        <translation>Kan ikke vise hjelpefilen %1: den er skadet.</translation>
    </message>
    <message>
        <source>&amp;Sulje</source>
        <translation>&amp;Lukk</translation>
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
        <translation>Rød knapp</translation>
    </message>
    <message>
        <source>Sininen nappi</source>
        <translation>Blå knapp</translation>
    </message>
    <message>
        <source>Vihreä nappi</source>
        <translation>Grønn knapp</translation>
    </message>
    <message>
        <source>Keltainen nappi</source>
        <translation>Gul knapp</translation>
    </message>
    <message>
        <source>palaa</source>
        <translation>tent</translation>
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
        <translation>Filen %1 brukes av en annen kopi av Sparvik. Prøv igjen om litt.</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voi tallentaa: %2 ei ole Sparvikin lukko. Poista se ja yritä uudelleen.</source>
        <translation>Kan ikke lagre %1: %2 er ikke en låsefil fra Sparvik. Fjern den og prøv igjen.</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voi tallentaa: lukkoa %2 ei voi lukea. Poista se ja yritä uudelleen.</source>
        <translation>Kan ikke lagre %1: låsefilen %2 kan ikke leses. Fjern den og prøv igjen.</translation>
    </message>
</context>
</TS>
