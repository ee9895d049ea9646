<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="fi">
<context>
    <name>TFormAbout</name>
    <message>
        <source>(c) 2001 Sparvik-tiimi</source>
        <translation>© 2001 het Sparvik-team</translation>
    </message>
    <message>
        <source>Vapaa ohjelma, lisenssi GPL-3.0-or-later.</source>
        <translation>Vrije software onder de licentie GPL-3.0-or-later.</translation>
    </message>
    <message>
        <source>LCDLabel-komponentti: Kalervo Mäntylä</source>
        <translation>LCDLabel-component door Kalervo Mäntylä</translation>
    </message>
    <message>
        <source>*** Ohjelmointi ***</source>
        <translation>*** Programmering ***</translation>
    </message>
    <message>
        <source>*** Beta-testaus ***</source>
        <translation>*** Bètatest ***</translation>
    </message>
    <message>
        <source>Tietoja Sparvikista</source>
        <translation>Over Sparvik</translation>
    </message>
    <message>
        <source>Avaa kotisivun selaimessa</source>
        <translation>Opent de website in je webbrowser</translation>
    </message>
    <message>
        <source>Versio ja tekijät</source>
        <translation>Versie en makers</translation>
    </message>
    <message>
        <source>Verkkoselainta ei voitu käynnistää. Kotisivu on %1</source>
        <translation>Kan geen webbrowser starten. De website is %1</translation>
    </message>
</context>
<context>
    <name>TFormControls</name>
    <message>
        <source>Ohjaimet</source>
        <translation>Besturing</translation>
    </message>
    <message>
        <source> Valitse ohjain </source>
        <translation> Spelen met </translation>
    </message>
    <message>
        <source>Hiiri</source>
        <translation>Muis</translation>
    </message>
    <message>
        <source>Näppäimistö</source>
        <translation>Toetsenbord</translation>
    </message>
    <message>
        <source>Punaisen napin näppäin</source>
        <translation>Toets voor de rode knop</translation>
    </message>
    <message>
        <source>Sinisen napin näppäin</source>
        <translation>Toets voor de blauwe knop</translation>
    </message>
    <message>
        <source>Vihreän napin näppäin</source>
        <translation>Toets voor de groene knop</translation>
    </message>
    <message>
        <source>Keltaisen napin näppäin</source>
        <translation>Toets voor de gele knop</translation>
    </message>
</context>
<context>
    <name>TFormSparvik</name>
    <message>
        <source>Tietoja Sparvikista</source>
        <translation>Over Sparvik</translation>
    </message>
    <message>
        <source>Pisteet</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Taso</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Nappeja painettavana</source>
        <translation>Nog te drukken</translation>
    </message>
    <message>
        <source>Napit</source>
        <translation>Knoppen</translation>
    </message>
    <message>
        <source>&amp;Peli</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;Uusi</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;Lopeta</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Asetukset</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <source>&amp;Ohjaimet...</source>
        <translation>&amp;Besturing…</translation>
    </message>
    <message>
        <source>&amp;Äänet</source>
        <translation>&amp;Geluid</translation>
    </message>
    <message>
        <source>&amp;Ohje</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Apua</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>&amp;Tietoja...</source>
        <translation>&amp;Over Sparvik</translation>
    </message>
    <message>
        <source>&amp;Uusi peli</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source> Peli</source>
        <translation> Modus</translation>
    </message>
    <message>
        <source>Taso:</source>
        <translation>Niveau:</translation>
    </message>
    <message>
        <source>Nappeja painettavana:</source>
        <translation>Nog te drukken:</translation>
    </message>
    <message>
        <source>Painoit väärää nappia, pelaa uudelleen!</source>
        <translation>Je hebt op de verkeerde knop gedrukt. Speel nog een keer!</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>&amp;Sisällys</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>&amp;Takaisin</source>
        <translation>&amp;Terug</translation>
    </message>
    <message>
        <source>&amp;Eteenpäin</source>
        <translation>&amp;Vooruit</translation>
    </message>
    <message>
        <source>Ohjetiedostoa %1 ei löydy.</source>
        <translation>Kan het helpbestand %1 niet vinden.</translation>
    </message>
    <message>
        <source>Ohjetiedostoa %1 ei voi lukea.</source>
        <translation>Kan het helpbestand %1 niet lezen.</translation>
    </message>
    <message>
        <source>Ohje</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Ohjetiedostoa %1 ei voi näyttää: se on vaurioitunut.</source>
        <translation>Kan het helpbestand %1 niet tonen: het is beschadigd.</translation>
    </message>
    <message>
        <source>&amp;Sulje</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>THiScore</name>
    <message>
        <source>Nimi</source>
        <translation>Naam</translation>
    </message>
</context>
<context>
    <name>TPeliNappi</name>
    <message>
        <source>Punainen nappi</source>
        <translation>Rode knop</translation>
    </message>
    <message>
        <source>Sininen nappi</source>
        <translation>Blauwe knop</translation>
    </message>
    <message>
        <source>Vihreä nappi</source>
        <translation>Groene knop</translation>
    </message>
    <message>
        <source>Keltainen nappi</source>
        <translation>Gele knop</translation>
    </message>
    <message>
        <source>palaa</source>
        <translation>aan</translation>
    </message>
    <message>
        <source>sammunut</source>
        <translation>uit</translation>
    </message>
</context>
<context>
    <name>TableLock</name>
    <message>
        <source>Tiedosto %1 on toisen Sparvikin käytössä. Yritä hetken kuluttua uudelleen.</source>
        <translation>Het bestand %1 wordt gebruikt door een ander exemplaar van Sparvik. Probeer het zo nog eens.</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voi tallentaa: %2 ei ole Sparvikin lukko. Poista se ja yritä uudelleen.</source>
        <translation>Kan %1 niet opslaan: %2 is geen vergrendelbestand van Sparvik. Verwijder het en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voi tallentaa: lukkoa %2 ei voi lukea. Poista se ja yritä uudelleen.</source>
        <translation>Kan %1 niet opslaan: het vergrendelbestand %2 kan niet worden gelezen. Verwijder het en probeer het opnieuw.</translation>
    </message>
</context>
</TS>
