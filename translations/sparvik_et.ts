<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et" sourcelanguage="fi">
<context>
    <name>TFormAbout</name>
    <message>
        <source>(c) 2001 Sparvik-tiimi</source>
        <translation>© 2001 Sparviku meeskond</translation>
    </message>
    <message>
        <source>Vapaa ohjelma, lisenssi GPL-3.0-or-later.</source>
        <translation>Vaba tarkvara, litsents GPL-3.0-or-later.</translation>
    </message>
    <message>
        <source>LCDLabel-komponentti: Kalervo Mäntylä</source>
        <translation>LCDLabeli komponent: Kalervo Mäntylä</translation>
    </message>
    <message>
        <source>*** Ohjelmointi ***</source>
        <translation>*** Programmeerimine ***</translation>
    </message>
    <message>
        <source>*** Beta-testaus ***</source>
        <translation>*** Beetatestimine ***</translation>
    </message>
    <message>
        <source>Tietoja Sparvikista</source>
        <translation>Teave Sparviku kohta</translation>
    </message>
    <message>
        <source>Avaa kotisivun selaimessa</source>
        <translation>Avab kodulehe veebilehitsejas</translation>
    </message>
    <message>
        <source>Versio ja tekijät</source>
        <translation>Versioon ja tegijad</translation>
    </message>
    <message>
        <source>Verkkoselainta ei voitu käynnistää. Kotisivu on %1</source>
        <translation>Veebilehitsejat ei saanud käivitada. Koduleht on %1</translation>
    </message>
</context>
<context>
    <name>TFormControls</name>
    <message>
        <source>Ohjaimet</source>
        <translation>Juhtimine</translation>
    </message>
    <message>
        <source> Valitse ohjain </source>
        <translation> Juhtimisviis </translation>
    </message>
    <message>
        <source>Hiiri</source>
        <translation>Hiir</translation>
    </message>
    <message>
        <source>Näppäimistö</source>
        <translation>Klaviatuur</translation>
    </message>
    <message>
        <source>Punaisen napin näppäin</source>
        <translation>Punase nupu klahv</translation>
    </message>
    <message>
        <source>Sinisen napin näppäin</source>
        <translation>Sinise nupu klahv</translation>
    </message>
    <message>
        <source>Vihreän napin näppäin</source>
        <translation>Rohelise nupu klahv</translation>
    </message>
    <message>
        <source>Keltaisen napin näppäin</source>
        <translation>Kollase nupu klahv</translation>
    </message>
</context>
<context>
    <name>TFormSparvik</name>
    <message>
        <source>Tietoja Sparvikista</source>
        <translation>Teave Sparviku kohta</translation>
    </message>
    <message>
        <source>Pisteet</source>
        <translation>Punktid</translation>
    </message>
    <message>
        <source>Taso</source>
        <translation>Tase</translation>
    </message>
    <message>
        <source>Nappeja painettavana</source>
        <translation>Vajutusi jäänud</translation>
    </message>
    <message>
        <source>Napit</source>
        <translation>Nupud</translation>
    </message>
    <message>
        <source>&amp;Peli</source>
        <translation>&amp;Mäng</translation>
    </message>
    <message>
        <source>&amp;Uusi</source>
        <translation>&amp;Uus mäng</translation>
    </message>
    <message>
        <source>&amp;Lopeta</source>
        <translation>&amp;Lõpeta</translation>
    </message>
    <message>
        <source>&amp;Asetukset</source>
        <translation>&amp;Seaded</translation>
    </message>
    <message>
        <source>&amp;Ohjaimet...</source>
        <translation>&amp;Juhtimine…</translation>
    </message>
    <message>
        <source>&amp;Äänet</source>
        <translation>&amp;Helid</translation>
    </message>
    <message>
        <source>&amp;Ohje</source>
        <translation>&amp;Abi</translation>
    </message>
    <message>
        <source>&amp;Apua</source>
        <translation>&amp;Sisukord</translation>
    </message>
    <message>
        <source>&amp;Tietoja...</source>
        <translation>&amp;Teave Sparviku kohta</translation>
    </message>
    <message>
        <source>&amp;Uusi peli</source>
        <translation>&amp;Uus mäng</translation>
    </message>
    <message>
        <source> Peli</source>
        <translation> Mänguviis</translation>
    </message>
    <message>
        <source>Taso:</source>
        <translation>Tase:</translation>
    </message>
    <message>
        <source>Nappeja painettavana:</source>
        <translation>Vajutusi jäänud:</translation>
    </message>
    <message>
        <source>Painoit väärää nappia, pelaa uudelleen!</source>
        <translation>Vajutasid valet nuppu. Mängi uuesti!</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>&amp;Sisällys</source>
        <translation>&amp;Sisukord</translation>
    </message>
    <message>
        <source>&amp;Takaisin</source>
        <translation>&amp;Tagasi</translation>
    </message>
    <message>
        <source>&amp;Eteenpäin</source>
        <translation>&amp;Edasi</translation>
    </message>
    <message>
        <source>Ohjetiedostoa %1 ei löydy.</source>
        <translation>Abifaili %1 ei leitud.</translation>
    </message>
    <message>
        <source>Ohjetiedostoa %1 ei voi lukea.</source>
        <translation>Abifaili %1 ei saa lugeda.</translation>
    </message>
    <message>
        <source>Ohje</source>
        <translation>Abi</translation>
    </message>
    <message>
        <source>Ohjetiedostoa %1 ei voi näyttää: se on vaurioitunut.</source>
        <translation>Abifaili %1 ei saa näidata: see on rikutud.</translation>
    </message>
    <message>
        <source>&amp;Sulje</source>
        <translation>S&amp;ulge</translation>
    </message>
</context>
<context>
    <name>THiScore</name>
    <message>
        <source>Nimi</source>
        <translation>Nimi</translation>
    </message>
</context>
<context>
    <name>TPeliNappi</name>
    <message>
        <source>Punainen nappi</source>
        <translation>Punane nupp</translation>
    </message>
    <message>
        <source>Sininen nappi</source>
        <translation>Sinine nupp</translation>
    </message>
    <message>
        <source>Vihreä nappi</source>
        <translation>Roheline nupp</translation>
    </message>
    <message>
        <source>Keltainen nappi</source>
        <translation>Kollane nupp</translation>
    </message>
    <message>
        <source>palaa</source>
        <translation>põleb</translation>
    </message>
    <message>
        <source>sammunut</source>
        <translation>kustunud</translation>
    </message>
</context>
<context>
    <name>TableLock</name>
    <message>
        <source>Tiedosto %1 on toisen Sparvikin käytössä. Yritä hetken kuluttua uudelleen.</source>
        <translation>Faili %1 kasutab praegu teine Sparviku aken. Proovi hetke pärast uuesti.</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voi tallentaa: %2 ei ole Sparvikin lukko. Poista se ja yritä uudelleen.</source>
        <translation>Faili %1 ei saa salvestada: %2 ei ole Sparviku lukufail. Eemalda see ja proovi uuesti.</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voi tallentaa: lukkoa %2 ei voi lukea. Poista se ja yritä uudelleen.</source>
        <translation>Faili %1 ei saa salvestada: lukufaili %2 ei saa lugeda. Eemalda see ja proovi uuesti.</translation>
    </message>
</context>
</TS>
