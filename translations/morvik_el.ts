<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name>CreateMacroView</name>
    <message>
        <source>New macro</source>
        <translation>Νέα μακροεντολή</translation>
    </message>
    <message>
        <source>Type a name for the macro.</source>
        <translation>Πληκτρολογήστε όνομα για τη μακροεντολή.</translation>
    </message>
    <message>
        <source>A macro named &quot;%1&quot; exists already.</source>
        <translation>Υπάρχει ήδη μακροεντολή με όνομα «%1».</translation>
    </message>
    <message>
        <source>Rename macro</source>
        <translation>Μετονομασία μακροεντολής</translation>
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
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>FocusRulesDialog</name>
    <message>
        <source>Profile %1</source>
        <translation>Προφίλ %1</translation>
    </message>
    <message>
        <source>Profiles per application</source>
        <translation>Προφίλ ανά εφαρμογή</translation>
    </message>
    <message>
        <source>When an application gets the keyboard focus, the mouse switches to its profile. Name it by its window class or Wayland app id.</source>
        <translation>Όταν μια εφαρμογή αποκτά την εστίαση του πληκτρολογίου, το ποντίκι αλλάζει στο προφίλ της. Ορίστε την με την κλάση παραθύρου ή το αναγνωριστικό εφαρμογής Wayland.</translation>
    </message>
    <message>
        <source>This session does not tell which application has the focus (%1): the rules are kept, but the profile does not follow the focus here.</source>
        <translation>Αυτή η συνεδρία δεν δηλώνει ποια εφαρμογή έχει την εστίαση (%1): οι κανόνες διατηρούνται, αλλά εδώ το προφίλ δεν ακολουθεί την εστίαση.</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Προφίλ</translation>
    </message>
    <message>
        <source>Window class or app id</source>
        <translation>Κλάση ή ID εφαρμογής</translation>
    </message>
    <message>
        <source>Keep the profile</source>
        <translation>Διατήρηση προφίλ</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Every other application:</source>
        <translation>Κάθε άλλη εφαρμογή:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>The preferences file %1 cannot be read: the rules cannot be changed until it is mended.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του αρχείου προτιμήσεων %1: οι κανόνες δεν μπορούν να αλλάξουν μέχρι να διορθωθεί.</translation>
    </message>
    <message>
        <source>The preferences file cannot be written.</source>
        <translation>Δεν είναι δυνατή η εγγραφή του αρχείου προτιμήσεων.</translation>
    </message>
    <message>
        <source>On GNOME, the daemon learns the focused application from its GNOME Shell extension; turn it on with &quot;gnome-extensions enable %1&quot;.</source>
        <translation>Στο GNOME η υπηρεσία μαθαίνει την ενεργή εφαρμογή από την επέκτασή της για το GNOME Shell· ενεργοποιήστε την με «gnome-extensions enable %1».</translation>
    </message>
    <message>
        <source>Open windows: pick one to name its application.</source>
        <translation>Ανοιχτά παράθυρα: επιλέξτε ένα για να ορίσετε την εφαρμογή του.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Παράθυρο</translation>
    </message>
    <message>
        <source>The open windows cannot be listed: the daemon does not run. Name the application below.</source>
        <translation>Τα ανοιχτά παράθυρα δεν εμφανίζονται: η υπηρεσία δεν εκτελείται. Γράψτε την εφαρμογή παρακάτω.</translation>
    </message>
    <message>
        <source>The daemon knows of no open window here. Name the application below.</source>
        <translation>Η υπηρεσία δεν γνωρίζει ανοιχτό παράθυρο εδώ. Γράψτε την εφαρμογή παρακάτω.</translation>
    </message>
</context>
<context>
    <name>KRMenulist</name>
    <message>
        <source>Type to filter</source>
        <translation>Πληκτρολογήστε για φιλτράρισμα</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Καμία αντιστοιχία</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Λίστα</translation>
    </message>
</context>
<context>
    <name>KRNumberTextField</name>
    <message>
        <source>A whole number from %1 to %2</source>
        <translation>Ακέραιος αριθμός από %1 έως %2</translation>
    </message>
</context>
<context>
    <name>LightOptionView</name>
    <message>
        <source>writing the lights</source>
        <translation>την εγγραφή του φωτισμού</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>την αποθήκευση</translation>
    </message>
</context>
<context>
    <name>LoadView</name>
    <message>
        <source>Loading</source>
        <translation>Φόρτωση</translation>
    </message>
    <message>
        <source>Reading the mouse…</source>
        <translation>Ανάγνωση του ποντικιού…</translation>
    </message>
</context>
<context>
    <name>MacroStepModel</name>
    <message>
        <source>L Button</source>
        <translation>Αριστερό κουμπί</translation>
    </message>
    <message>
        <source>R Button</source>
        <translation>Δεξί κουμπί</translation>
    </message>
    <message>
        <source>M Button</source>
        <translation>Μεσαίο κουμπί</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Κουμπί %1</translation>
    </message>
    <message>
        <source>Press %1</source>
        <translation>Πάτημα %1</translation>
    </message>
    <message>
        <source>Release %1</source>
        <translation>Άφημα %1</translation>
    </message>
    <message>
        <source>%1 Down</source>
        <translation>%1 πατημένο</translation>
    </message>
    <message>
        <source>%1 Up</source>
        <translation>%1 αφημένο</translation>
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
        <translation>Συμπληρώθηκε ο μέγιστος αριθμός μακροεντολών</translation>
    </message>
    <message>
        <source>No macro number is free: buttons of the profiles use all 255.</source>
        <translation>Δεν υπάρχει ελεύθερος αριθμός μακροεντολής: τα κουμπιά των προφίλ χρησιμοποιούν και τους 255.</translation>
    </message>
    <message>
        <source>A button of your profiles plays this macro; it will play nothing once the macro is gone. Are you sure you want to delete this macro?</source>
        <translation>Ένα κουμπί των προφίλ σας εκτελεί αυτή τη μακροεντολή· χωρίς αυτήν δεν θα εκτελεί τίποτα. Θέλετε σίγουρα να τη διαγράψετε;</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this macro?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε αυτή τη μακροεντολή;</translation>
    </message>
    <message>
        <source>This step does not fit the mouse&apos;s macro memory (%1).</source>
        <translation>Αυτό το βήμα δεν χωρά στη μνήμη μακροεντολών του ποντικιού (%1).</translation>
    </message>
    <message>
        <source>This delay does not fit the mouse&apos;s macro memory (%1).</source>
        <translation>Αυτή η καθυστέρηση δεν χωρά στη μνήμη μακροεντολών του ποντικιού (%1).</translation>
    </message>
    <message>
        <source>Delete a key&apos;s press and release together</source>
        <translation>Διαγραφή πατήματος και αφήματος πλήκτρου μαζί</translation>
    </message>
    <message>
        <source>%2 of %3 bytes · %1 steps</source>
        <translation>%2 από %3 byte · %1 βήματα</translation>
    </message>
    <message>
        <source>Save as file</source>
        <translation>Αποθήκευση ως αρχείο</translation>
    </message>
    <message>
        <source>Macro files (*.mac)</source>
        <translation>Αρχεία μακροεντολών (*.mac)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>Το «%1» υπάρχει ήδη. Θέλετε να το αντικαταστήσετε;</translation>
    </message>
    <message>
        <source>The macro could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση της μακροεντολής στο «%1»: %2.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Φόρτωση</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported: %2</source>
        <translation>Το «%1» δεν εισήχθη: %2</translation>
    </message>
    <message>
        <source>The macro library could not be saved. Your changes are still open in the editor.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση της βιβλιοθήκης μακροεντολών. Οι αλλαγές σας παραμένουν ανοιχτές στον επεξεργαστή.</translation>
    </message>
    <message>
        <source>Are you sure you want to Clear Commands?</source>
        <translation>Θέλετε σίγουρα να καθαρίσετε τις εντολές;</translation>
    </message>
    <message>
        <source>Hold Esc to stop recording</source>
        <translation>Κρατήστε το Esc για διακοπή</translation>
    </message>
    <message>
        <source>Every key becomes a step. Hold Esc to stop recording</source>
        <translation>Κάθε πλήκτρο γίνεται βήμα. Κρατήστε πατημένο το Esc για διακοπή της εγγραφής</translation>
    </message>
</context>
<context>
    <name>MainMaintenance</name>
    <message>
        <source>Back up the mouse</source>
        <translation>Αντίγραφο ασφαλείας ποντικιού</translation>
    </message>
    <message>
        <source>The backup was not written: %1</source>
        <translation>Το αντίγραφο ασφαλείας δεν γράφτηκε: %1</translation>
    </message>
    <message>
        <source>Restore the mouse</source>
        <translation>Επαναφορά ποντικιού</translation>
    </message>
    <message>
        <source>This backup cannot be restored; nothing was changed.
%1</source>
        <translation>Αυτό το αντίγραφο ασφαλείας δεν μπορεί να επαναφερθεί· δεν άλλαξε τίποτα.
%1</translation>
    </message>
    <message>
        <source>Restore the mouse from %1?

All five profiles in the mouse, the macro library and the preferences are replaced by the backup&apos;s.</source>
        <translation>Επαναφορά του ποντικιού από το %1;

Και τα πέντε προφίλ του ποντικιού, η βιβλιοθήκη μακροεντολών και οι προτιμήσεις αντικαθίστανται από εκείνα του αντιγράφου ασφαλείας.</translation>
    </message>
    <message>
        <source> The restore %1.</source>
        <translation> Η επαναφορά: %1.</translation>
    </message>
    <message>
        <source> The changes not yet applied are lost.</source>
        <translation> Οι αλλαγές που δεν έχουν εφαρμοστεί θα χαθούν.</translation>
    </message>
    <message>
        <source>The mouse was not restored: %1</source>
        <translation>Το ποντίκι δεν επαναφέρθηκε: %1</translation>
    </message>
    <message>
        <source>The mouse was not restored completely: %1</source>
        <translation>Το ποντίκι δεν επαναφέρθηκε πλήρως: %1</translation>
    </message>
    <message>
        <source>Morvik backups (*.json)</source>
        <translation>Αντίγραφα ασφαλείας Morvik (*.json)</translation>
    </message>
    <message>
        <source>Writing the factory settings of profile %1 to the mouse…</source>
        <translation>Εγγραφή των εργοστασιακών ρυθμίσεων του προφίλ %1 στο ποντίκι…</translation>
    </message>
    <message>
        <source>Reading the mouse for the backup…</source>
        <translation>Ανάγνωση του ποντικιού για το αντίγραφο ασφαλείας…</translation>
    </message>
    <message>
        <source>Backup saved to %1</source>
        <translation>Το αντίγραφο ασφαλείας αποθηκεύτηκε στο %1</translation>
    </message>
    <message>
        <source>Writing the backup to the mouse…</source>
        <translation>Εγγραφή του αντιγράφου ασφαλείας στο ποντίκι…</translation>
    </message>
    <message>
        <source>The mouse was restored from %1</source>
        <translation>Το ποντίκι επαναφέρθηκε από το %1</translation>
    </message>
</context>
<context>
    <name>MainTransfers</name>
    <message>
        <source>writing the buttons</source>
        <translation>την εγγραφή των κουμπιών</translation>
    </message>
    <message>
        <source>The profiles read from the mouse could not be saved: %1</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση των προφίλ που διαβάστηκαν από το ποντίκι: %1</translation>
    </message>
    <message>
        <source>reading the profiles</source>
        <translation>την ανάγνωση των προφίλ</translation>
    </message>
    <message>
        <source>writing to the mouse</source>
        <translation>την εγγραφή στο ποντίκι</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση των προφίλ: %1</translation>
    </message>
    <message>
        <source>The mouse is busy with another program while %1. Try again when it has finished.</source>
        <translation>Το ποντίκι είναι απασχολημένο με άλλο πρόγραμμα κατά %1. Δοκιμάστε ξανά όταν τελειώσει.</translation>
    </message>
    <message>
        <source>The mouse stopped answering while %1. Check the connection and try again.</source>
        <translation>Το ποντίκι σταμάτησε να αποκρίνεται κατά %1. Ελέγξτε τη σύνδεση και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1 (%2). Check the connection and try again.</source>
        <translation>Το ποντίκι δεν δέχτηκε τα πάντα κατά %1 (%2). Ελέγξτε τη σύνδεση και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1. Check the connection and try again.</source>
        <translation>Το ποντίκι δεν δέχτηκε τα πάντα κατά %1. Ελέγξτε τη σύνδεση και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Writing profile %1 to the mouse…</source>
        <translation>Εγγραφή του προφίλ %1 στο ποντίκι…</translation>
    </message>
    <message>
        <source>Profile %1 written to the mouse</source>
        <translation>Το προφίλ %1 γράφτηκε στο ποντίκι</translation>
    </message>
    <message>
        <source>Reading the mouse… %1 of %2 profiles</source>
        <translation>Ανάγνωση του ποντικιού… %1 από %2 προφίλ</translation>
    </message>
    <message>
        <source>Profile %1 reset to its factory settings and written to the mouse</source>
        <translation>Το προφίλ %1 επανήλθε στις εργοστασιακές ρυθμίσεις και γράφτηκε στο ποντίκι</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>No web browser could be started. Open this address yourself:
%1</source>
        <translation>Δεν ήταν δυνατή η εκκίνηση προγράμματος περιήγησης. Ανοίξτε μόνοι σας αυτή τη διεύθυνση:
%1</translation>
    </message>
    <message>
        <source>The help document could not be opened on this desktop. Open this file yourself:
%1</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα του εγγράφου βοήθειας σε αυτή την επιφάνεια εργασίας. Ανοίξτε μόνοι σας αυτό το αρχείο:
%1</translation>
    </message>
    <message>
        <source>T Key</source>
        <translation>Πλήκτρο T</translation>
    </message>
    <message>
        <source>Choose an application</source>
        <translation>Επιλογή εφαρμογής</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Εφαρμογές (*.desktop)</translation>
    </message>
    <message>
        <source>The name of this application cannot be stored in the mouse&apos;s profile. Choose another application.</source>
        <translation>Το όνομα αυτής της εφαρμογής δεν μπορεί να αποθηκευτεί στο προφίλ του ποντικιού. Επιλέξτε άλλη εφαρμογή.</translation>
    </message>
    <message>
        <source>The path of this application is longer than the %1 bytes a profile can hold. Choose an application with a shorter path.</source>
        <translation>Η διαδρομή αυτής της εφαρμογής υπερβαίνει τα %1 byte που χωρά ένα προφίλ. Επιλέξτε εφαρμογή με συντομότερη διαδρομή.</translation>
    </message>
    <message>
        <source>The mouse switched to another profile. The button changes that were not applied to profile %1 were dropped; it shows what the mouse holds.</source>
        <translation>Το ποντίκι άλλαξε σε άλλο προφίλ. Οι αλλαγές κουμπιών που δεν εφαρμόστηκαν στο προφίλ %1 απορρίφθηκαν· εμφανίζει ό,τι περιέχει το ποντίκι.</translation>
    </message>
    <message>
        <source>The mouse was unplugged while a settings window was open. The changes made there that were not applied are lost. The configuration starts again when the mouse is back.</source>
        <translation>Το ποντίκι αποσυνδέθηκε ενώ ήταν ανοιχτό ένα παράθυρο ρυθμίσεων. Οι αλλαγές που έγιναν εκεί και δεν εφαρμόστηκαν χάθηκαν. Η διαμόρφωση θα ξεκινήσει ξανά όταν επανασυνδεθεί το ποντίκι.</translation>
    </message>
    <message>
        <source>About Morvik</source>
        <translation>Σχετικά με το Morvik</translation>
    </message>
    <message>
        <source>Backup…</source>
        <translation>Αντίγραφο ασφαλείας…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Επαναφορά…</translation>
    </message>
    <message>
        <source>Profiles per Application…</source>
        <translation>Προφίλ ανά εφαρμογή…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Disable the OSD</source>
        <translation>Απενεργοποίηση OSD</translation>
    </message>
    <message>
        <source>Enable the OSD</source>
        <translation>Ενεργοποίηση OSD</translation>
    </message>
    <message>
        <source>The mouse was unplugged while a settings window was open. The changes to profile %1 that were not applied are kept: the configuration starts again when the mouse is back and offers them.</source>
        <translation>Το ποντίκι αποσυνδέθηκε ενώ ήταν ανοιχτό ένα παράθυρο ρυθμίσεων. Οι αλλαγές στο προφίλ %1 που δεν εφαρμόστηκαν διατηρήθηκαν: η διαμόρφωση θα ξεκινήσει ξανά όταν επανασυνδεθεί το ποντίκι και θα σας τις προτείνει.</translation>
    </message>
    <message>
        <source>Your unapplied changes to profile %1 were kept. Restore them?</source>
        <translation>Οι αλλαγές σας στο προφίλ %1 που δεν εφαρμόστηκαν διατηρήθηκαν. Να επαναφερθούν;</translation>
    </message>
    <message>
        <source>They were kept on %1, more than a day ago.</source>
        <translation>Διατηρήθηκαν στις %1, πριν από περισσότερο από μία ημέρα.</translation>
    </message>
    <message>
        <source>Profile %1 has changed since; restoring them replaces those changes once you apply.</source>
        <translation>Το προφίλ %1 έχει αλλάξει από τότε· η επαναφορά θα αντικαταστήσει αυτές τις αλλαγές μόλις κάνετε εφαρμογή.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Απόρριψη</translation>
    </message>
    <message>
        <source>Ask again next time</source>
        <translation>Ερώτηση την επόμενη φορά</translation>
    </message>
    <message>
        <source>The kept changes to profile %1 are back; Apply writes them to the mouse.</source>
        <translation>Οι αλλαγές του προφίλ %1 επανήλθαν· η «Εφαρμογή» τις γράφει στο ποντίκι.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Μενού</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>Προφίλ 1</translation>
    </message>
    <message>
        <source>Profile 2</source>
        <translation>Προφίλ 2</translation>
    </message>
    <message>
        <source>Profile 3</source>
        <translation>Προφίλ 3</translation>
    </message>
    <message>
        <source>Profile 4</source>
        <translation>Προφίλ 4</translation>
    </message>
    <message>
        <source>Profile 5</source>
        <translation>Προφίλ 5</translation>
    </message>
    <message>
        <source>Single key</source>
        <translation>Μεμονωμένο πλήκτρο</translation>
    </message>
    <message>
        <source>Default function</source>
        <translation>Προεπιλεγμένη λειτουργία</translation>
    </message>
    <message>
        <source>Application launcher</source>
        <translation>Εκκίνηση εφαρμογής</translation>
    </message>
    <message>
        <source>Normal lighting</source>
        <translation>Κανονικός φωτισμός</translation>
    </message>
    <message>
        <source>Battle lighting</source>
        <translation>Φωτισμός μάχης</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Φωτισμός</translation>
    </message>
    <message>
        <source>Macro editor</source>
        <translation>Επεξεργαστής μακροεντολών</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Επιδόσεις</translation>
    </message>
    <message>
        <source>Reset profile</source>
        <translation>Επαναφορά προφίλ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Ιστότοπος</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Function of the selected button</source>
        <translation>Λειτουργία του επιλεγμένου κουμπιού</translation>
    </message>
    <message>
        <source>Selected button</source>
        <translation>Επιλεγμένο κουμπί</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Κουμπί %1</translation>
    </message>
    <message>
        <source>Button %1: %2</source>
        <translation>Κουμπί %1: %2</translation>
    </message>
    <message>
        <source>What the last action did</source>
        <translation>Αποτέλεσμα της τελευταίας ενέργειας</translation>
    </message>
</context>
<context>
    <name>MainViewButtons</name>
    <message>
        <source>Left button</source>
        <translation>Αριστερό κουμπί</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Δεξί κουμπί</translation>
    </message>
    <message>
        <source>Wheel button</source>
        <translation>Κουμπί τροχού</translation>
    </message>
    <message>
        <source>Back side button</source>
        <translation>Πλαϊνό κουμπί πίσω</translation>
    </message>
    <message>
        <source>Forward side button</source>
        <translation>Πλαϊνό κουμπί εμπρός</translation>
    </message>
    <message>
        <source>DPI up</source>
        <translation>DPI πάνω</translation>
    </message>
    <message>
        <source>DPI down</source>
        <translation>DPI κάτω</translation>
    </message>
    <message>
        <source>Right side button</source>
        <translation>Δεξί πλαϊνό κουμπί</translation>
    </message>
</context>
<context>
    <name>MenuListUI</name>
    <message>
        <source>Mouse buttons</source>
        <translation>Κουμπιά ποντικιού</translation>
    </message>
    <message>
        <source>DPI, profile, rate</source>
        <translation>DPI, προφίλ, ρυθμός</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Πολυμέσα</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Συντομεύσεις</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Πλήκτρα</translation>
    </message>
</context>
<context>
    <name>OsdPictures</name>
    <message>
        <source>%1: %2 DPI</source>
        <translation>%1: %2 DPI</translation>
    </message>
    <message>
        <source>DPI level 1</source>
        <translation>Επίπεδο DPI 1</translation>
    </message>
    <message>
        <source>DPI level 2</source>
        <translation>Επίπεδο DPI 2</translation>
    </message>
    <message>
        <source>DPI level 3</source>
        <translation>Επίπεδο DPI 3</translation>
    </message>
    <message>
        <source>DPI level 4</source>
        <translation>Επίπεδο DPI 4</translation>
    </message>
    <message>
        <source>Report rate 125 Hz</source>
        <translation>Ρυθμός αναφοράς 125 Hz</translation>
    </message>
    <message>
        <source>Report rate 250 Hz</source>
        <translation>Ρυθμός αναφοράς 250 Hz</translation>
    </message>
    <message>
        <source>Report rate 500 Hz</source>
        <translation>Ρυθμός αναφοράς 500 Hz</translation>
    </message>
    <message>
        <source>Report rate 1000 Hz</source>
        <translation>Ρυθμός αναφοράς 1000 Hz</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>Προφίλ 1</translation>
    </message>
    <message>
        <source>Profile 2</source>
        <translation>Προφίλ 2</translation>
    </message>
    <message>
        <source>Profile 3</source>
        <translation>Προφίλ 3</translation>
    </message>
    <message>
        <source>Profile 4</source>
        <translation>Προφίλ 4</translation>
    </message>
    <message>
        <source>Profile 5</source>
        <translation>Προφίλ 5</translation>
    </message>
    <message>
        <source>Light mode: Battle</source>
        <translation>Λειτουργία φωτισμού: μάχη</translation>
    </message>
    <message>
        <source>Light mode: Normal</source>
        <translation>Λειτουργία φωτισμού: κανονική</translation>
    </message>
</context>
<context>
    <name>PanelNames</name>
    <message>
        <source>Key</source>
        <translation>Πλήκτρο</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Μακροεντολή</translation>
    </message>
    <message>
        <source>Command to insert</source>
        <translation>Εντολή προς εισαγωγή</translation>
    </message>
    <message>
        <source>Delay of the selected step in milliseconds</source>
        <translation>Καθυστέρηση του επιλεγμένου βήματος σε χιλιοστά του δευτερολέπτου</translation>
    </message>
    <message>
        <source>Delay between recorded steps in milliseconds</source>
        <translation>Καθυστέρηση μεταξύ των καταγεγραμμένων βημάτων σε χιλιοστά του δευτερολέπτου</translation>
    </message>
    <message>
        <source>Macro memory in use</source>
        <translation>Μνήμη μακροεντολών σε χρήση</translation>
    </message>
    <message>
        <source>DPI stage</source>
        <translation>Επίπεδο DPI</translation>
    </message>
    <message>
        <source>Double-click speed</source>
        <translation>Ταχύτητα διπλού κλικ</translation>
    </message>
    <message>
        <source>Pointer speed</source>
        <translation>Ταχύτητα δείκτη</translation>
    </message>
    <message>
        <source>Scroll speed</source>
        <translation>Ταχύτητα κύλισης</translation>
    </message>
    <message>
        <source>Double-click speed value</source>
        <translation>Τιμή ταχύτητας διπλού κλικ</translation>
    </message>
    <message>
        <source>Pointer speed value</source>
        <translation>Τιμή ταχύτητας δείκτη</translation>
    </message>
    <message>
        <source>Scroll speed value</source>
        <translation>Τιμή ταχύτητας κύλισης</translation>
    </message>
    <message>
        <source>DPI of the stage</source>
        <translation>DPI του επιπέδου</translation>
    </message>
    <message>
        <source>Logo light</source>
        <translation>Φωτισμός λογοτύπου</translation>
    </message>
    <message>
        <source>Rear light strip</source>
        <translation>Πίσω φωτεινή λωρίδα</translation>
    </message>
    <message>
        <source>Wheel light</source>
        <translation>Φωτισμός τροχού</translation>
    </message>
    <message>
        <source>Right side light</source>
        <translation>Δεξί πλαϊνό φως</translation>
    </message>
    <message>
        <source>Left side light</source>
        <translation>Αριστερό πλαϊνό φως</translation>
    </message>
    <message>
        <source>Name of the macro</source>
        <translation>Όνομα μακροεντολής</translation>
    </message>
    <message>
        <source>Number of times</source>
        <translation>Αριθμός επαναλήψεων</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Μήνυμα</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Κόκκινο</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Πορτοκαλί</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Κίτρινο</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Πράσινο</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Κυανό</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Μπλε</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Μωβ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Νέο</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Μετονομασία</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Εγγραφή</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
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
        <translation>Ορισμός καθυστέρησης</translation>
    </message>
    <message>
        <source>Use for recording</source>
        <translation>Χρήση για εγγραφή</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Μενού</translation>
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
        <translation>Κανονικό</translation>
    </message>
    <message>
        <source>BATTLE</source>
        <translation>Μάχη</translation>
    </message>
    <message>
        <source>Reset Profile</source>
        <translation>Επαναφορά προφίλ</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Φωτισμός</translation>
    </message>
    <message>
        <source>Macro Editor</source>
        <translation>Επεξεργαστής μακροεντολών</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Επιδόσεις</translation>
    </message>
    <message>
        <source>Macro (T Key)</source>
        <translation>Μακροεντολή (πλήκτρο T)</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Μεμονωμένο πλήκτρο</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Εκκίνηση εφαρμογών</translation>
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
        <translation>Ένδειξη στην οθόνη</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Επαναφορά προεπιλογών</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Εκτέλεση μία φορά</translation>
    </message>
    <message>
        <source>Play a number of times</source>
        <translation>Εκτέλεση πολλές φορές</translation>
    </message>
    <message>
        <source>Play while the button is held</source>
        <translation>Εκτέλεση όσο το κουμπί είναι πατημένο</translation>
    </message>
    <message>
        <source>Play until pressed again</source>
        <translation>Εκτέλεση μέχρι το επόμενο πάτημα</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Διακοπή εγγραφής</translation>
    </message>
</context>
<context>
    <name>PerformanceView</name>
    <message>
        <source>writing the DPI stages and the rate</source>
        <translation>την εγγραφή των επιπέδων DPI και του ρυθμού</translation>
    </message>
    <message>
        <source>writing the DPI stage</source>
        <translation>την εγγραφή του επιπέδου DPI</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>την αποθήκευση</translation>
    </message>
</context>
<context>
    <name>PopDialogs</name>
    <message>
        <source>Reset Profile</source>
        <translation>Επαναφορά προφίλ</translation>
    </message>
    <message>
        <source>Unapplied Changes</source>
        <translation>Μη εφαρμοσμένες αλλαγές</translation>
    </message>
    <message>
        <source>Battle LED Mode</source>
        <translation>Λειτουργία LED μάχης</translation>
    </message>
    <message>
        <source>Mouse Not Connected</source>
        <translation>Το ποντίκι δεν είναι συνδεδεμένο</translation>
    </message>
    <message>
        <source>Left Click Required</source>
        <translation>Απαιτείται αριστερό κλικ</translation>
    </message>
    <message>
        <source>About Morvik</source>
        <translation>Σχετικά με το Morvik</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Version %1</source>
        <translation>Έκδοση %1</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1</source>
        <translation>Το ποντίκι δεν δέχτηκε τα πάντα κατά %1</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση των προφίλ: %1</translation>
    </message>
    <message>
        <source>: it is no longer connected.</source>
        <translation>: δεν είναι πλέον συνδεδεμένο.</translation>
    </message>
    <message>
        <source> (%1 transfer(s) failed). Check the connection and try again.</source>
        <translation> (αποτυχημένες μεταφορές: %1). Ελέγξτε τη σύνδεση και δοκιμάστε ξανά.</translation>
    </message>
</context>
<context>
    <name>SubWindows</name>
    <message>
        <source>Lighting</source>
        <translation>Φωτισμός</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Επιδόσεις</translation>
    </message>
    <message>
        <source>Macro Editor</source>
        <translation>Επεξεργαστής μακροεντολών</translation>
    </message>
    <message>
        <source>T Key</source>
        <translation>Πλήκτρο T</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Μεμονωμένο πλήκτρο</translation>
    </message>
</context>
<context>
    <name>TkeyRepeatView</name>
    <message>
        <source>Enter 1 to 255</source>
        <translation>Εισαγάγετε 1 έως 255</translation>
    </message>
</context>
<context>
    <name>TkeyView</name>
    <message>
        <source>Create a macro in the macro editor first.</source>
        <translation>Δημιουργήστε πρώτα μια μακροεντολή.</translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>Αριθμός επαναλήψεων</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Morvik: Profile %1</source>
        <translation>Morvik: Προφίλ %1</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Profile %1</source>
        <translation>Προφίλ %1</translation>
    </message>
    <message>
        <source>Open Morvik</source>
        <translation>Άνοιγμα του Morvik</translation>
    </message>
    <message>
        <source>On-screen display</source>
        <translation>Ένδειξη στην οθόνη</translation>
    </message>
    <message>
        <source>Hide this icon</source>
        <translation>Απόκρυψη αυτού του εικονιδίου</translation>
    </message>
</context>
<context>
    <name>UnappliedQuestion</name>
    <message>
        <source>Your button changes have not been applied to the mouse yet.
Apply them now?</source>
        <translation>Οι αλλαγές σας στα κουμπιά δεν έχουν εφαρμοστεί ακόμη στο ποντίκι.
Να εφαρμοστούν τώρα;</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Απόρριψη</translation>
    </message>
    <message>
        <source>Keep editing</source>
        <translation>Συνέχεια επεξεργασίας</translation>
    </message>
    <message>
        <source>Stay on profile %1</source>
        <translation>Παραμονή στο προφίλ %1</translation>
    </message>
</context>
</TS>
