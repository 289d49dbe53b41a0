<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CreateMacroView</name>
    <message>
        <source>New macro</source>
        <translation>Nouvelle macro</translation>
    </message>
    <message>
        <source>Type a name for the macro.</source>
        <translation>Saisissez un nom pour la macro.</translation>
    </message>
    <message>
        <source>A macro named &quot;%1&quot; exists already.</source>
        <translation>Une macro nommée « %1 » existe déjà.</translation>
    </message>
    <message>
        <source>Rename macro</source>
        <translation>Renommer la macro</translation>
    </message>
</context>
<context>
    <name>DialogKeys</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FocusRulesDialog</name>
    <message>
        <source>Profile %1</source>
        <translation>Profil %1</translation>
    </message>
    <message>
        <source>Profiles per application</source>
        <translation>Profils par application</translation>
    </message>
    <message>
        <source>When an application gets the keyboard focus, the mouse switches to its profile. Name it by its window class or Wayland app id.</source>
        <translation>Quand une application reçoit le focus du clavier, la souris passe à son profil. Désignez-la par sa classe de fenêtre ou son identifiant d&apos;application Wayland.</translation>
    </message>
    <message>
        <source>This session does not tell which application has the focus (%1): the rules are kept, but the profile does not follow the focus here.</source>
        <translation>Cette session n&apos;indique pas quelle application a le focus (%1) : les règles sont conservées, mais le profil ne suit pas le focus ici.</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Window class or app id</source>
        <translation>Classe de fenêtre ou ID d&apos;application</translation>
    </message>
    <message>
        <source>Keep the profile</source>
        <translation>Garder le profil</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Every other application:</source>
        <translation>Toute autre application :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The preferences file %1 cannot be read: the rules cannot be changed until it is mended.</source>
        <translation>Le fichier de préférences %1 est illisible : les règles ne peuvent pas être modifiées tant qu&apos;il n&apos;est pas réparé.</translation>
    </message>
    <message>
        <source>The preferences file cannot be written.</source>
        <translation>Impossible d&apos;écrire le fichier de préférences.</translation>
    </message>
    <message>
        <source>On GNOME, the daemon learns the focused application from its GNOME Shell extension; turn it on with &quot;gnome-extensions enable %1&quot;.</source>
        <translation>Sous GNOME, le service apprend l’application active par son extension GNOME Shell ; activez-la avec « gnome-extensions enable %1 ».</translation>
    </message>
    <message>
        <source>Open windows: pick one to name its application.</source>
        <translation>Fenêtres ouvertes : choisissez-en une pour reprendre son application.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>The open windows cannot be listed: the daemon does not run. Name the application below.</source>
        <translation>Impossible de lister les fenêtres ouvertes : le service ne tourne pas. Saisissez l’application ci-dessous.</translation>
    </message>
    <message>
        <source>The daemon knows of no open window here. Name the application below.</source>
        <translation>Le service ne connaît aucune fenêtre ouverte ici. Saisissez l’application ci-dessous.</translation>
    </message>
</context>
<context>
    <name>KRMenulist</name>
    <message>
        <source>Type to filter</source>
        <translation>Tapez pour filtrer</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
</context>
<context>
    <name>KRNumberTextField</name>
    <message>
        <source>A whole number from %1 to %2</source>
        <translation>Nombre entier de %1 à %2</translation>
    </message>
</context>
<context>
    <name>LightOptionView</name>
    <message>
        <source>writing the lights</source>
        <translation>l&apos;écriture de l&apos;éclairage</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>l&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>LoadView</name>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Reading the mouse…</source>
        <translation>Lecture de la souris…</translation>
    </message>
</context>
<context>
    <name>MacroStepModel</name>
    <message>
        <source>L Button</source>
        <translation>Bouton gauche</translation>
    </message>
    <message>
        <source>R Button</source>
        <translation>Bouton droit</translation>
    </message>
    <message>
        <source>M Button</source>
        <translation>Bouton central</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Bouton %1</translation>
    </message>
    <message>
        <source>Press %1</source>
        <translation>Appuyer sur %1</translation>
    </message>
    <message>
        <source>Release %1</source>
        <translation>Relâcher %1</translation>
    </message>
    <message>
        <source>%1 Down</source>
        <translation>%1 enfoncé</translation>
    </message>
    <message>
        <source>%1 Up</source>
        <translation>%1 relâché</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
</context>
<context>
    <name>MacroView</name>
    <message>
        <source>Maximum number of macros reached</source>
        <translation>Nombre maximal de macros atteint</translation>
    </message>
    <message>
        <source>No macro number is free: buttons of the profiles use all 255.</source>
        <translation>Aucun numéro de macro n&apos;est libre : les boutons des profils utilisent les 255.</translation>
    </message>
    <message>
        <source>A button of your profiles plays this macro; it will play nothing once the macro is gone. Are you sure you want to delete this macro?</source>
        <translation>Un bouton de vos profils joue cette macro ; il ne jouera plus rien une fois la macro supprimée. Voulez-vous vraiment supprimer cette macro ?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this macro?</source>
        <translation>Voulez-vous vraiment supprimer cette macro ?</translation>
    </message>
    <message>
        <source>This step does not fit the mouse&apos;s macro memory (%1).</source>
        <translation>Cette étape ne tient pas dans la mémoire de macros de la souris (%1).</translation>
    </message>
    <message>
        <source>This delay does not fit the mouse&apos;s macro memory (%1).</source>
        <translation>Ce délai ne tient pas dans la mémoire de macros de la souris (%1).</translation>
    </message>
    <message>
        <source>Delete a key&apos;s press and release together</source>
        <translation>Supprimer ensemble l&apos;appui et le relâchement d&apos;une touche</translation>
    </message>
    <message>
        <source>%2 of %3 bytes · %1 steps</source>
        <translation>%2 sur %3 octets · %1 étapes</translation>
    </message>
    <message>
        <source>Save as file</source>
        <translation>Enregistrer dans un fichier</translation>
    </message>
    <message>
        <source>Macro files (*.mac)</source>
        <translation>Fichiers de macro (*.mac)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>« %1 » existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>The macro could not be saved to &quot;%1&quot;: %2.</source>
        <translation>La macro n&apos;a pas pu être enregistrée dans « %1 » : %2.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported: %2</source>
        <translation>« %1 » n&apos;a pas été importé : %2</translation>
    </message>
    <message>
        <source>The macro library could not be saved. Your changes are still open in the editor.</source>
        <translation>La bibliothèque de macros n&apos;a pas pu être enregistrée. Vos modifications sont toujours ouvertes dans l&apos;éditeur.</translation>
    </message>
    <message>
        <source>Are you sure you want to Clear Commands?</source>
        <translation>Voulez-vous vraiment effacer les commandes ?</translation>
    </message>
    <message>
        <source>Hold Esc to stop recording</source>
        <translation>Maintenez Échap pour arrêter</translation>
    </message>
    <message>
        <source>Every key becomes a step. Hold Esc to stop recording</source>
        <translation>Chaque touche devient une étape. Maintenez Échap pour arrêter l&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>MainMaintenance</name>
    <message>
        <source>Back up the mouse</source>
        <translation>Sauvegarder la souris</translation>
    </message>
    <message>
        <source>The backup was not written: %1</source>
        <translation>La sauvegarde n&apos;a pas été écrite : %1</translation>
    </message>
    <message>
        <source>Restore the mouse</source>
        <translation>Restaurer la souris</translation>
    </message>
    <message>
        <source>This backup cannot be restored; nothing was changed.
%1</source>
        <translation>Cette sauvegarde ne peut pas être restaurée ; rien n&apos;a été modifié.
%1</translation>
    </message>
    <message>
        <source>Restore the mouse from %1?

All five profiles in the mouse, the macro library and the preferences are replaced by the backup&apos;s.</source>
        <translation>Restaurer la souris à partir de %1 ?

Les cinq profils de la souris, la bibliothèque de macros et les préférences sont remplacés par ceux de la sauvegarde.</translation>
    </message>
    <message>
        <source> The restore %1.</source>
        <translation> La restauration : %1.</translation>
    </message>
    <message>
        <source> The changes not yet applied are lost.</source>
        <translation> Les modifications non encore appliquées seront perdues.</translation>
    </message>
    <message>
        <source>The mouse was not restored: %1</source>
        <translation>La souris n&apos;a pas été restaurée : %1</translation>
    </message>
    <message>
        <source>The mouse was not restored completely: %1</source>
        <translation>La souris n&apos;a pas été entièrement restaurée : %1</translation>
    </message>
    <message>
        <source>Morvik backups (*.json)</source>
        <translation>Sauvegardes Morvik (*.json)</translation>
    </message>
    <message>
        <source>Writing the factory settings of profile %1 to the mouse…</source>
        <translation>Écriture des réglages d&apos;usine du profil %1 dans la souris…</translation>
    </message>
    <message>
        <source>Reading the mouse for the backup…</source>
        <translation>Lecture de la souris pour la sauvegarde…</translation>
    </message>
    <message>
        <source>Backup saved to %1</source>
        <translation>Sauvegarde enregistrée dans %1</translation>
    </message>
    <message>
        <source>Writing the backup to the mouse…</source>
        <translation>Écriture de la sauvegarde dans la souris…</translation>
    </message>
    <message>
        <source>The mouse was restored from %1</source>
        <translation>La souris a été restaurée depuis %1</translation>
    </message>
</context>
<context>
    <name>MainTransfers</name>
    <message>
        <source>writing the buttons</source>
        <translation>l&apos;écriture des boutons</translation>
    </message>
    <message>
        <source>The profiles read from the mouse could not be saved: %1</source>
        <translation>Les profils lus dans la souris n&apos;ont pas pu être enregistrés : %1</translation>
    </message>
    <message>
        <source>reading the profiles</source>
        <translation>la lecture des profils</translation>
    </message>
    <message>
        <source>writing to the mouse</source>
        <translation>l&apos;écriture dans la souris</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation>Les profils n&apos;ont pas pu être enregistrés : %1</translation>
    </message>
    <message>
        <source>The mouse is busy with another program while %1. Try again when it has finished.</source>
        <translation>La souris est occupée par un autre programme pendant %1. Réessayez quand il aura terminé.</translation>
    </message>
    <message>
        <source>The mouse stopped answering while %1. Check the connection and try again.</source>
        <translation>La souris a cessé de répondre pendant %1. Vérifiez la connexion et réessayez.</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1 (%2). Check the connection and try again.</source>
        <translation>La souris n&apos;a pas tout reçu pendant %1 (%2). Vérifiez la connexion et réessayez.</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1. Check the connection and try again.</source>
        <translation>La souris n&apos;a pas tout reçu pendant %1. Vérifiez la connexion et réessayez.</translation>
    </message>
    <message>
        <source>Writing profile %1 to the mouse…</source>
        <translation>Écriture du profil %1 dans la souris…</translation>
    </message>
    <message>
        <source>Profile %1 written to the mouse</source>
        <translation>Profil %1 écrit dans la souris</translation>
    </message>
    <message>
        <source>Reading the mouse… %1 of %2 profiles</source>
        <translation>Lecture de la souris… %1 sur %2 profils</translation>
    </message>
    <message>
        <source>Profile %1 reset to its factory settings and written to the mouse</source>
        <translation>Profil %1 réinitialisé aux réglages d&apos;usine et écrit dans la souris</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>No web browser could be started. Open this address yourself:
%1</source>
        <translation>Aucun navigateur web n&apos;a pu être lancé. Ouvrez vous-même cette adresse :
%1</translation>
    </message>
    <message>
        <source>The help document could not be opened on this desktop. Open this file yourself:
%1</source>
        <translation>Le document d&apos;aide n&apos;a pas pu être ouvert sur ce bureau. Ouvrez vous-même ce fichier :
%1</translation>
    </message>
    <message>
        <source>T Key</source>
        <translation>Touche T</translation>
    </message>
    <message>
        <source>Choose an application</source>
        <translation>Choisir une application</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Applications (*.desktop)</translation>
    </message>
    <message>
        <source>The name of this application cannot be stored in the mouse&apos;s profile. Choose another application.</source>
        <translation>Le nom de cette application ne peut pas être enregistré dans le profil de la souris. Choisissez une autre application.</translation>
    </message>
    <message>
        <source>The path of this application is longer than the %1 bytes a profile can hold. Choose an application with a shorter path.</source>
        <translation>Le chemin de cette application dépasse les %1 octets qu&apos;un profil peut contenir. Choisissez une application au chemin plus court.</translation>
    </message>
    <message>
        <source>The mouse switched to another profile. The button changes that were not applied to profile %1 were dropped; it shows what the mouse holds.</source>
        <translation>La souris est passée à un autre profil. Les modifications de boutons non appliquées au profil %1 ont été abandonnées ; il affiche ce que contient la souris.</translation>
    </message>
    <message>
        <source>The mouse was unplugged while a settings window was open. The changes made there that were not applied are lost. The configuration starts again when the mouse is back.</source>
        <translation>La souris a été débranchée alors qu&apos;une fenêtre de réglages était ouverte. Les modifications non appliquées qui y avaient été faites sont perdues. La configuration redémarre quand la souris est rebranchée.</translation>
    </message>
    <message>
        <source>About Morvik</source>
        <translation>À propos de Morvik</translation>
    </message>
    <message>
        <source>Backup…</source>
        <translation>Sauvegarder…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Restaurer…</translation>
    </message>
    <message>
        <source>Profiles per Application…</source>
        <translation>Profils par application…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Disable the OSD</source>
        <translation>Désactiver l&apos;affichage à l&apos;écran</translation>
    </message>
    <message>
        <source>Enable the OSD</source>
        <translation>Activer l&apos;affichage à l&apos;écran</translation>
    </message>
    <message>
        <source>The mouse was unplugged while a settings window was open. The changes to profile %1 that were not applied are kept: the configuration starts again when the mouse is back and offers them.</source>
        <translation>La souris a été débranchée alors qu&apos;une fenêtre de réglages était ouverte. Les modifications non appliquées du profil %1 sont conservées : la configuration redémarre quand la souris est rebranchée et vous les propose.</translation>
    </message>
    <message>
        <source>Your unapplied changes to profile %1 were kept. Restore them?</source>
        <translation>Vos modifications non appliquées du profil %1 ont été conservées. Les restaurer ?</translation>
    </message>
    <message>
        <source>They were kept on %1, more than a day ago.</source>
        <translation>Elles ont été conservées le %1, il y a plus d&apos;un jour.</translation>
    </message>
    <message>
        <source>Profile %1 has changed since; restoring them replaces those changes once you apply.</source>
        <translation>Le profil %1 a changé depuis ; les restaurer remplace ces modifications dès que vous appliquez.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Ask again next time</source>
        <translation>Demander la prochaine fois</translation>
    </message>
    <message>
        <source>The kept changes to profile %1 are back; Apply writes them to the mouse.</source>
        <translation>Modifications du profil %1 rétablies ; « Appliquer » les écrit dans la souris.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>Profil 1</translation>
    </message>
    <message>
        <source>Profile 2</source>
        <translation>Profil 2</translation>
    </message>
    <message>
        <source>Profile 3</source>
        <translation>Profil 3</translation>
    </message>
    <message>
        <source>Profile 4</source>
        <translation>Profil 4</translation>
    </message>
    <message>
        <source>Profile 5</source>
        <translation>Profil 5</translation>
    </message>
    <message>
        <source>Single key</source>
        <translation>Touche unique</translation>
    </message>
    <message>
        <source>Default function</source>
        <translation>Fonction par défaut</translation>
    </message>
    <message>
        <source>Application launcher</source>
        <translation>Lancement d&apos;application</translation>
    </message>
    <message>
        <source>Normal lighting</source>
        <translation>Éclairage normal</translation>
    </message>
    <message>
        <source>Battle lighting</source>
        <translation>Éclairage de combat</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Macro editor</source>
        <translation>Éditeur de macros</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performances</translation>
    </message>
    <message>
        <source>Reset profile</source>
        <translation>Réinitialiser le profil</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Function of the selected button</source>
        <translation>Fonction du bouton sélectionné</translation>
    </message>
    <message>
        <source>Selected button</source>
        <translation>Bouton sélectionné</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Bouton %1</translation>
    </message>
    <message>
        <source>Button %1: %2</source>
        <translation>Bouton %1 : %2</translation>
    </message>
    <message>
        <source>What the last action did</source>
        <translation>Résultat de la dernière action</translation>
    </message>
</context>
<context>
    <name>MainViewButtons</name>
    <message>
        <source>Left button</source>
        <translation>Bouton gauche</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Bouton droit</translation>
    </message>
    <message>
        <source>Wheel button</source>
        <translation>Bouton de la molette</translation>
    </message>
    <message>
        <source>Back side button</source>
        <translation>Bouton latéral arrière</translation>
    </message>
    <message>
        <source>Forward side button</source>
        <translation>Bouton latéral avant</translation>
    </message>
    <message>
        <source>DPI up</source>
        <translation>DPI +</translation>
    </message>
    <message>
        <source>DPI down</source>
        <translation>DPI −</translation>
    </message>
    <message>
        <source>Right side button</source>
        <translation>Bouton latéral droit</translation>
    </message>
</context>
<context>
    <name>MenuListUI</name>
    <message>
        <source>Mouse buttons</source>
        <translation>Boutons de la souris</translation>
    </message>
    <message>
        <source>DPI, profile, rate</source>
        <translation>DPI, profil, fréquence</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
</context>
<context>
    <name>OsdPictures</name>
    <message>
        <source>%1: %2 DPI</source>
        <translation>%1 : %2 DPI</translation>
    </message>
    <message>
        <source>DPI level 1</source>
        <translation>Niveau DPI 1</translation>
    </message>
    <message>
        <source>DPI level 2</source>
        <translation>Niveau DPI 2</translation>
    </message>
    <message>
        <source>DPI level 3</source>
        <translation>Niveau DPI 3</translation>
    </message>
    <message>
        <source>DPI level 4</source>
        <translation>Niveau DPI 4</translation>
    </message>
    <message>
        <source>Report rate 125 Hz</source>
        <translation>Taux de rapport 125 Hz</translation>
    </message>
    <message>
        <source>Report rate 250 Hz</source>
        <translation>Taux de rapport 250 Hz</translation>
    </message>
    <message>
        <source>Report rate 500 Hz</source>
        <translation>Taux de rapport 500 Hz</translation>
    </message>
    <message>
        <source>Report rate 1000 Hz</source>
        <translation>Taux de rapport 1000 Hz</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>Profil 1</translation>
    </message>
    <message>
        <source>Profile 2</source>
        <translation>Profil 2</translation>
    </message>
    <message>
        <source>Profile 3</source>
        <translation>Profil 3</translation>
    </message>
    <message>
        <source>Profile 4</source>
        <translation>Profil 4</translation>
    </message>
    <message>
        <source>Profile 5</source>
        <translation>Profil 5</translation>
    </message>
    <message>
        <source>Light mode: Battle</source>
        <translation>Mode d&apos;éclairage : combat</translation>
    </message>
    <message>
        <source>Light mode: Normal</source>
        <translation>Mode d&apos;éclairage : normal</translation>
    </message>
</context>
<context>
    <name>PanelNames</name>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Command to insert</source>
        <translation>Commande à insérer</translation>
    </message>
    <message>
        <source>Delay of the selected step in milliseconds</source>
        <translation>Délai de l&apos;étape sélectionnée en millisecondes</translation>
    </message>
    <message>
        <source>Delay between recorded steps in milliseconds</source>
        <translation>Délai entre les étapes enregistrées en millisecondes</translation>
    </message>
    <message>
        <source>Macro memory in use</source>
        <translation>Mémoire de macros utilisée</translation>
    </message>
    <message>
        <source>DPI stage</source>
        <translation>Niveau DPI</translation>
    </message>
    <message>
        <source>Double-click speed</source>
        <translation>Vitesse du double-clic</translation>
    </message>
    <message>
        <source>Pointer speed</source>
        <translation>Vitesse du pointeur</translation>
    </message>
    <message>
        <source>Scroll speed</source>
        <translation>Vitesse de défilement</translation>
    </message>
    <message>
        <source>Double-click speed value</source>
        <translation>Valeur de la vitesse du double-clic</translation>
    </message>
    <message>
        <source>Pointer speed value</source>
        <translation>Valeur de la vitesse du pointeur</translation>
    </message>
    <message>
        <source>Scroll speed value</source>
        <translation>Valeur de la vitesse de défilement</translation>
    </message>
    <message>
        <source>DPI of the stage</source>
        <translation>DPI du niveau</translation>
    </message>
    <message>
        <source>Logo light</source>
        <translation>Éclairage du logo</translation>
    </message>
    <message>
        <source>Rear light strip</source>
        <translation>Bande lumineuse arrière</translation>
    </message>
    <message>
        <source>Wheel light</source>
        <translation>Éclairage de la molette</translation>
    </message>
    <message>
        <source>Right side light</source>
        <translation>Éclairage latéral droit</translation>
    </message>
    <message>
        <source>Left side light</source>
        <translation>Éclairage latéral gauche</translation>
    </message>
    <message>
        <source>Name of the macro</source>
        <translation>Nom de la macro</translation>
    </message>
    <message>
        <source>Number of times</source>
        <translation>Nombre de fois</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Set delay</source>
        <translation>Définir le délai</translation>
    </message>
    <message>
        <source>Use for recording</source>
        <translation>Utiliser pour l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>BATTLE</source>
        <translation>Combat</translation>
    </message>
    <message>
        <source>Reset Profile</source>
        <translation>Réinitialiser le profil</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Macro Editor</source>
        <translation>Éditeur de macros</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performances</translation>
    </message>
    <message>
        <source>Macro (T Key)</source>
        <translation>Macro (touche T)</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Touche unique</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Lanceur</translation>
    </message>
    <message>
        <source>125 Hz</source>
        <translation>125 Hz</translation>
    </message>
    <message>
        <source>250 Hz</source>
        <translation>250 Hz</translation>
    </message>
    <message>
        <source>500 Hz</source>
        <translation>500 Hz</translation>
    </message>
    <message>
        <source>1000 Hz</source>
        <translation>1000 Hz</translation>
    </message>
    <message>
        <source>On-screen display</source>
        <translation>Affichage à l&apos;écran</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Exécuter une fois</translation>
    </message>
    <message>
        <source>Play a number of times</source>
        <translation>Exécuter plusieurs fois</translation>
    </message>
    <message>
        <source>Play while the button is held</source>
        <translation>Exécuter tant que le bouton est enfoncé</translation>
    </message>
    <message>
        <source>Play until pressed again</source>
        <translation>Exécuter jusqu&apos;au prochain appui</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Arrêter l’enregistrement</translation>
    </message>
</context>
<context>
    <name>PerformanceView</name>
    <message>
        <source>writing the DPI stages and the rate</source>
        <translation>l&apos;écriture des niveaux DPI et du taux de rapport</translation>
    </message>
    <message>
        <source>writing the DPI stage</source>
        <translation>l&apos;écriture du niveau DPI</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>l&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>PopDialogs</name>
    <message>
        <source>Reset Profile</source>
        <translation>Réinitialiser le profil</translation>
    </message>
    <message>
        <source>Unapplied Changes</source>
        <translation>Modifications non appliquées</translation>
    </message>
    <message>
        <source>Battle LED Mode</source>
        <translation>Mode LED combat</translation>
    </message>
    <message>
        <source>Mouse Not Connected</source>
        <translation>Souris non connectée</translation>
    </message>
    <message>
        <source>Left Click Required</source>
        <translation>Clic gauche requis</translation>
    </message>
    <message>
        <source>About Morvik</source>
        <translation>À propos de Morvik</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1</source>
        <translation>La souris n&apos;a pas tout reçu pendant %1</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation>Les profils n&apos;ont pas pu être enregistrés : %1</translation>
    </message>
    <message>
        <source>: it is no longer connected.</source>
        <translation> : elle n&apos;est plus connectée.</translation>
    </message>
    <message>
        <source> (%1 transfer(s) failed). Check the connection and try again.</source>
        <translation> (%1 transfert(s) en échec). Vérifiez la connexion et réessayez.</translation>
    </message>
</context>
<context>
    <name>SubWindows</name>
    <message>
        <source>Lighting</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performances</translation>
    </message>
    <message>
        <source>Macro Editor</source>
        <translation>Éditeur de macros</translation>
    </message>
    <message>
        <source>T Key</source>
        <translation>Touche T</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Touche unique</translation>
    </message>
</context>
<context>
    <name>TkeyRepeatView</name>
    <message>
        <source>Enter 1 to 255</source>
        <translation>Saisir de 1 à 255</translation>
    </message>
</context>
<context>
    <name>TkeyView</name>
    <message>
        <source>Create a macro in the macro editor first.</source>
        <translation>Créez d&apos;abord une macro dans l&apos;éditeur.</translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>Nombre de répétitions</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Morvik: Profile %1</source>
        <translation>Morvik : Profil %1</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Profile %1</source>
        <translation>Profil %1</translation>
    </message>
    <message>
        <source>Open Morvik</source>
        <translation>Ouvrir Morvik</translation>
    </message>
    <message>
        <source>On-screen display</source>
        <translation>Affichage à l&apos;écran</translation>
    </message>
    <message>
        <source>Hide this icon</source>
        <translation>Masquer cette icône</translation>
    </message>
</context>
<context>
    <name>UnappliedQuestion</name>
    <message>
        <source>Your button changes have not been applied to the mouse yet.
Apply them now?</source>
        <translation>Vos modifications des boutons n&apos;ont pas encore été appliquées à la souris.
Les appliquer maintenant ?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Keep editing</source>
        <translation>Continuer à modifier</translation>
    </message>
    <message>
        <source>Stay on profile %1</source>
        <translation>Rester sur le profil %1</translation>
    </message>
</context>
</TS>
