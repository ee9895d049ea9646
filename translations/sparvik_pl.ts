<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="fi">
<context>
    <name>TFormAbout</name>
    <message>
        <source>(c) 2001 Sparvik-tiimi</source>
        <translation>© 2001 zespół Sparvika</translation>
    </message>
    <message>
        <source>Vapaa ohjelma, lisenssi GPL-3.0-or-later.</source>
        <translation>Wolne oprogramowanie na licencji GPL-3.0-or-later.</translation>
    </message>
    <message>
        <source>LCDLabel-komponentti: Kalervo Mäntylä</source>
        <translation>Komponent LCDLabel: Kalervo Mäntylä</translation>
    </message>
    <message>
        <source>*** Ohjelmointi ***</source>
        <translation>*** Programowanie ***</translation>
    </message>
    <message>
        <source>*** Beta-testaus ***</source>
        <translation>*** Testy beta ***</translation>
    </message>
    <message>
        <source>Tietoja Sparvikista</source>
        <translation>O programie Sparvik</translation>
    </message>
    <message>
        <source>Avaa kotisivun selaimessa</source>
        <translation>Otwiera stronę domową w przeglądarce</translation>
    </message>
    <message>
        <source>Versio ja tekijät</source>
        <translation>Wersja i autorzy</translation>
    </message>
    <message>
        <source>Verkkoselainta ei voitu käynnistää. Kotisivu on %1</source>
        <translation>Nie można uruchomić przeglądarki internetowej. Strona domowa: %1</translation>
    </message>
</context>
<context>
    <name>TFormControls</name>
    <message>
        <source>Ohjaimet</source>
        <translation>Sterowanie</translation>
    </message>
    <message>
        <source> Valitse ohjain </source>
        <translation> Wybierz sterowanie </translation>
    </message>
    <message>
        <source>Hiiri</source>
        <translation>Mysz</translation>
    </message>
    <message>
        <source>Näppäimistö</source>
        <translation>Klawiatura</translation>
    </message>
    <message>
        <source>Punaisen napin näppäin</source>
        <translation>Klawisz czerwonego przycisku</translation>
    </message>
    <message>
        <source>Sinisen napin näppäin</source>
        <translation>Klawisz niebieskiego przycisku</translation>
    </message>
    <message>
        <source>Vihreän napin näppäin</source>
        <translation>Klawisz zielonego przycisku</translation>
    </message>
    <message>
        <source>Keltaisen napin näppäin</source>
        <translation>Klawisz żółtego przycisku</translation>
    </message>
</context>
<context>
    <name>TFormSparvik</name>
    <message>
        <source>Tietoja Sparvikista</source>
        <translation>O programie Sparvik</translation>
    </message>
    <message>
        <source>Pisteet</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Taso</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Nappeja painettavana</source>
        <translation>Pozostało naciśnięć</translation>
    </message>
    <message>
        <source>Napit</source>
        <translation>Przyciski</translation>
    </message>
    <message>
        <source>&amp;Peli</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;Uusi</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Lopeta</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Asetukset</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Ohjaimet...</source>
        <translation>&amp;Sterowanie…</translation>
    </message>
    <message>
        <source>&amp;Äänet</source>
        <translation>&amp;Dźwięki</translation>
    </message>
    <message>
        <source>&amp;Ohje</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Apua</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>&amp;Tietoja...</source>
        <translation>&amp;O programie Sparvik</translation>
    </message>
    <message>
        <source>&amp;Uusi peli</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source> Peli</source>
        <translation> Tryb</translation>
    </message>
    <message>
        <source>Taso:</source>
        <translation>Poziom:</translation>
    </message>
    <message>
        <source>Nappeja painettavana:</source>
        <translation>Pozostało naciśnięć:</translation>
    </message>
    <message>
        <source>Painoit väärää nappia, pelaa uudelleen!</source>
        <translation>Naciśnięto zły przycisk. Zagraj jeszcze raz!</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>&amp;Sisällys</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>&amp;Takaisin</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>&amp;Eteenpäin</source>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>Ohjetiedostoa %1 ei löydy.</source>
        <translation>Nie można znaleźć pliku pomocy %1.</translation>
    </message>
    <message>
        <source>Ohjetiedostoa %1 ei voi lukea.</source>
        <translation>Nie można odczytać pliku pomocy %1.</translation>
    </message>
    <message>
        <source>Ohje</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Ohjetiedostoa %1 ei voi näyttää: se on vaurioitunut.</source>
        <translation>Nie można wyświetlić pliku pomocy %1: plik jest uszkodzony.</translation>
    </message>
    <message>
        <source>&amp;Sulje</source>
        <translation>&amp;Zamknij</translation>
    </message>
</context>
<context>
    <name>THiScore</name>
    <message>
        <source>Nimi</source>
        <translation>Imię</translation>
    </message>
</context>
<context>
    <name>TPeliNappi</name>
    <message>
        <source>Punainen nappi</source>
        <translation>Czerwony przycisk</translation>
    </message>
    <message>
        <source>Sininen nappi</source>
        <translation>Niebieski przycisk</translation>
    </message>
    <message>
        <source>Vihreä nappi</source>
        <translation>Zielony przycisk</translation>
    </message>
    <message>
        <source>Keltainen nappi</source>
        <translation>Żółty przycisk</translation>
    </message>
    <message>
        <source>palaa</source>
        <translation>świeci</translation>
    </message>
    <message>
        <source>sammunut</source>
        <translation>zgaszony</translation>
    </message>
</context>
<context>
    <name>TableLock</name>
    <message>
        <source>Tiedosto %1 on toisen Sparvikin käytössä. Yritä hetken kuluttua uudelleen.</source>
        <translation>Plik %1 jest używany przez inną kopię Sparvika. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voi tallentaa: %2 ei ole Sparvikin lukko. Poista se ja yritä uudelleen.</source>
        <translation>Nie można zapisać pliku %1: %2 nie jest plikiem blokady Sparvika. Usuń go i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voi tallentaa: lukkoa %2 ei voi lukea. Poista se ja yritä uudelleen.</source>
        <translation>Nie można zapisać pliku %1: nie można odczytać pliku blokady %2. Usuń go i spróbuj ponownie.</translation>
    </message>
</context>
</TS>
