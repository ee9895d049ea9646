<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="fi">
<context>
    <name>TFormAbout</name>
    <message>
        <source>(c) 2001 Sparvik-tiimi</source>
        <translation>© 2001 l’équipe Sparvik</translation>
    </message>
    <message>
        <source>Vapaa ohjelma, lisenssi GPL-3.0-or-later.</source>
        <translation>Logiciel libre sous licence GPL-3.0-or-later.</translation>
    </message>
    <message>
        <source>LCDLabel-komponentti: Kalervo Mäntylä</source>
        <translation>Composant LCDLabel par Kalervo Mäntylä</translation>
    </message>
    <message>
        <source>*** Ohjelmointi ***</source>
        <translation>*** Programmation ***</translation>
    </message>
    <message>
        <source>*** Beta-testaus ***</source>
        <translation>*** Tests bêta ***</translation>
    </message>
    <message>
        <source>Tietoja Sparvikista</source>
        <translation>À propos de Sparvik</translation>
    </message>
    <message>
        <source>Avaa kotisivun selaimessa</source>
        <translation>Ouvre la page d’accueil dans le navigateur web</translation>
    </message>
    <message>
        <source>Versio ja tekijät</source>
        <translation>Version et crédits</translation>
    </message>
    <message>
        <source>Verkkoselainta ei voitu käynnistää. Kotisivu on %1</source>
        <translation>Impossible de lancer un navigateur web. La page d’accueil est %1</translation>
    </message>
</context>
<context>
    <name>TFormControls</name>
    <message>
        <source>Ohjaimet</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source> Valitse ohjain </source>
        <translation> Jouer avec </translation>
    </message>
    <message>
        <source>Hiiri</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Näppäimistö</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Punaisen napin näppäin</source>
        <translation>Touche du bouton rouge</translation>
    </message>
    <message>
        <source>Sinisen napin näppäin</source>
        <translation>Touche du bouton bleu</translation>
    </message>
    <message>
        <source>Vihreän napin näppäin</source>
        <translation>Touche du bouton vert</translation>
    </message>
    <message>
        <source>Keltaisen napin näppäin</source>
        <translation>Touche du bouton jaune</translation>
    </message>
</context>
<context>
    <name>TFormSparvik</name>
    <message>
        <source>Tietoja Sparvikista</source>
        <translation>À propos de Sparvik</translation>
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
        <translation>Appuis restants</translation>
    </message>
    <message>
        <source>Napit</source>
        <translation>Boutons</translation>
    </message>
    <message>
        <source>&amp;Peli</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;Uusi</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Lopeta</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Asetukset</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Ohjaimet...</source>
        <translation>&amp;Commandes…</translation>
    </message>
    <message>
        <source>&amp;Äänet</source>
        <translation>&amp;Sons</translation>
    </message>
    <message>
        <source>&amp;Ohje</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Apua</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Tietoja...</source>
        <translation>À &amp;propos de Sparvik</translation>
    </message>
    <message>
        <source>&amp;Uusi peli</source>
        <translation>Jou&amp;er</translation>
    </message>
    <message>
        <source> Peli</source>
        <translation> Mode</translation>
    </message>
    <message>
        <source>Taso:</source>
        <translation>Niveau&#xa0;:</translation>
    </message>
    <message>
        <source>Nappeja painettavana:</source>
        <translation>Appuis restants&#xa0;:</translation>
    </message>
    <message>
        <source>Painoit väärää nappia, pelaa uudelleen!</source>
        <translation>Vous avez appuyé sur le mauvais bouton. Rejouez&#x202f;!</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>&amp;Sisällys</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Takaisin</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Eteenpäin</source>
        <translation>Sui&amp;vant</translation>
    </message>
    <message>
        <source>Ohjetiedostoa %1 ei löydy.</source>
        <translation>Impossible de trouver le fichier d’aide %1.</translation>
    </message>
    <message>
        <source>Ohjetiedostoa %1 ei voi lukea.</source>
        <translation>Impossible de lire le fichier d’aide %1.</translation>
    </message>
    <message>
        <source>Ohje</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Ohjetiedostoa %1 ei voi näyttää: se on vaurioitunut.</source>
        <translation>Impossible d’afficher le fichier d’aide %1&#xa0;: il est endommagé.</translation>
    </message>
    <message>
        <source>&amp;Sulje</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>THiScore</name>
    <message>
        <source>Nimi</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>TPeliNappi</name>
    <message>
        <source>Punainen nappi</source>
        <translation>Bouton rouge</translation>
    </message>
    <message>
        <source>Sininen nappi</source>
        <translation>Bouton bleu</translation>
    </message>
    <message>
        <source>Vihreä nappi</source>
        <translation>Bouton vert</translation>
    </message>
    <message>
        <source>Keltainen nappi</source>
        <translation>Bouton jaune</translation>
    </message>
    <message>
        <source>palaa</source>
        <translation>allumé</translation>
    </message>
    <message>
        <source>sammunut</source>
        <translation>éteint</translation>
    </message>
</context>
<context>
    <name>TableLock</name>
    <message>
        <source>Tiedosto %1 on toisen Sparvikin käytössä. Yritä hetken kuluttua uudelleen.</source>
        <translation>Le fichier %1 est utilisé par une autre instance de Sparvik. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voi tallentaa: %2 ei ole Sparvikin lukko. Poista se ja yritä uudelleen.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: %2 n’est pas un fichier de verrou de Sparvik. Supprimez-le et réessayez.</translation>
    </message>
    <message>
        <source>Tiedostoa %1 ei voi tallentaa: lukkoa %2 ei voi lukea. Poista se ja yritä uudelleen.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: le fichier de verrou %2 est illisible. Supprimez-le et réessayez.</translation>
    </message>
</context>
</TS>
