<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CommandBar</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>a button&apos;s tool tip, then its shortcut (&quot;Open (Ctrl+O)&quot;)</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>CommandBarProgram</name>
    <message>
        <source>&amp;Add or Remove Buttons</source>
        <extracomment>the chevron&apos;s menu entry that lists a toolbar&apos;s buttons to show or hide</extracomment>
        <translation>&amp;Ajouter ou supprimer des boutons</translation>
    </message>
    <message>
        <source>CommandBar Name</source>
        <extracomment>stands for the name of a toolbar</extracomment>
        <translation>Nom de la barre d’outils</translation>
    </message>
    <message>
        <source>&amp;Customise…</source>
        <translation>&amp;Personnaliser…</translation>
    </message>
    <message>
        <source>&amp;Reset Toolbar</source>
        <translation>&amp;Réinitialiser la barre d’outils</translation>
    </message>
</context>
<context>
    <name>CompareOutput</name>
    <message>
        <source>Not compared: %1</source>
        <extracomment>%1 is a file&apos;s name and why it could not be read</extracomment>
        <translation>Non comparé&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 (%2 runs)</source>
        <extracomment>a column of runs averaged: its title, then how many runs it holds (always two or more)</extracomment>
        <translation>%1 (%2 exécutions)</translation>
    </message>
    <message>
        <source>the baseline; the differences are in percent of it, those of temperatures in degrees.</source>
        <extracomment>the note under the table, after the &quot;*&quot; that marks the column the others are compared with</extracomment>
        <translation>la référence&#xa0;; écarts en pourcentage de celle-ci, en degrés pour les températures.</translation>
    </message>
</context>
<context>
    <name>DesktopFiles</name>
    <message>
        <source>Benchmark Result Viewer</source>
        <translation>Visionneuse de résultats de benchmark</translation>
    </message>
    <message>
        <source>View 3DMark and PCMark result files</source>
        <translation>Afficher les fichiers de résultats 3DMark et PCMark</translation>
    </message>
    <message>
        <source>benchmark;3DMark;PCMark;results;report;</source>
        <extracomment>search words of the desktop&apos;s menu, each ending in a semicolon; keep 3DMark and PCMark</extracomment>
        <translation>benchmark;3DMark;PCMark;résultats;rapport;performances;</translation>
    </message>
    <message>
        <source>Tallyview opens the result files that the benchmark programs 3DMark and PCMark save, from the .3dr and .pcr files of the 2003 to 2006 generations to the .3dmark-result and .3dmark-11-result files of today, and shows the machine&apos;s system summary and every score and test result in one window.</source>
        <translation>Tallyview ouvre les fichiers de résultats enregistrés par les programmes de benchmark 3DMark et PCMark, des fichiers .3dr et .pcr des générations 2003 à 2006 jusqu’aux fichiers .3dmark-result et .3dmark-11-result actuels, et affiche dans une seule fenêtre le résumé système de l’ordinateur ainsi que chaque score et chaque résultat de test.</translation>
    </message>
    <message>
        <source>It exports the results as a fixed-column text report, as CSV for spreadsheets or as JSON for scripts, prints the report, saves copies of result files and comes with a help file. The tool tallyview-report does the same without a window, for any number of files at once.</source>
        <translation>Il exporte les résultats sous forme de rapport texte à colonnes fixes, au format CSV pour les tableurs ou au format JSON pour les scripts, imprime le rapport, enregistre des copies des fichiers de résultats et est fourni avec un fichier d’aide. L’outil tallyview-report fait de même sans fenêtre, pour un nombre quelconque de fichiers à la fois.</translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>System Model</source>
        <translation>Modèle du système</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processeur</translation>
    </message>
    <message>
        <source>Physical Memory</source>
        <translation>Mémoire physique</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>Carte graphique</translation>
    </message>
    <message>
        <source>Video Memory</source>
        <translation>Mémoire vidéo</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Système d’exploitation</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
</context>
<context>
    <name>FreedesktopAssociations</name>
    <message>
        <source>%1 is a link to %2, which does not exist; nothing was changed.</source>
        <translation>%1 est un lien vers %2, qui n’existe pas&#xa0;; rien n’a été modifié.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>%1 Help</source>
        <extracomment>the window title: the program&apos;s name, then &quot;Help&quot;</extracomment>
        <translation>Aide de %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>a tab of the help window: the table of contents</extracomment>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Type the keyword to find</source>
        <translation>Tapez le mot-clé à rechercher</translation>
    </message>
    <message>
        <source>Index</source>
        <extracomment>a tab of the help window: the keywords of the help file, A to Z</extracomment>
        <translation>Index</translation>
    </message>
    <message>
        <source>Type the words to search for</source>
        <translation>Tapez les mots à rechercher</translation>
    </message>
    <message>
        <source>List Topics</source>
        <translation>Afficher les rubriques</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>a tab of the help window: a search of the pages&apos; words (a noun)</extracomment>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; cannot be opened.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Impossible d’ouvrir le fichier d’aide &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No topics found.</source>
        <translation>Aucune rubrique trouvée.</translation>
    </message>
</context>
<context>
    <name>LibraryIndexer</name>
    <message>
        <source>, %1 renamed or moved</source>
        <extracomment>added to the summary of reading the library&apos;s folders, its separator first</extracomment>
        <translation>, %1 renommés ou déplacés</translation>
    </message>
    <message>
        <source>, %1 gone</source>
        <extracomment>added to the summary of reading the library&apos;s folders, its separator first: runs whose files went</extracomment>
        <translation>, %1 disparus</translation>
    </message>
    <message>
        <source>; %1 could not be read</source>
        <extracomment>added to the summary of reading the library&apos;s folders, its separator first: files that could not be read</extracomment>
        <translation>; %1 illisibles</translation>
    </message>
    <message>
        <source>; stopped</source>
        <extracomment>ends the summary of reading the library&apos;s folders when the user stopped it, its separator first</extracomment>
        <translation>; interrompu</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s): %1 read, %2 unchanged</source>
        <extracomment>the summary of reading the library&apos;s folders: files found, then how many of them were read or unchanged</extracomment>
        <translation>
            <numerusform>%n fichier&#xa0;: %1 lus, %2 inchangés</numerusform>
            <numerusform>%n fichiers&#xa0;: %1 lus, %2 inchangés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n folder(s) could not be listed</source>
        <extracomment>added to the summary of reading the library&apos;s folders, its separator first</extracomment>
        <translation>
            <numerusform>; %n dossier impossible à lister</numerusform>
            <numerusform>; %n dossiers impossibles à lister</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryModel</name>
    <message>
        <source>Date</source>
        <extracomment>a column of the runs table: when the run was made</extracomment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <extracomment>a column of the runs table: the benchmark that was run</extracomment>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Preset</source>
        <extracomment>a column of the runs table: the benchmark&apos;s settings (Performance, Extreme)</extracomment>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>a column of the runs table: the run&apos;s score</extracomment>
        <translation>Score</translation>
    </message>
    <message>
        <source>Graphics card</source>
        <extracomment>a column of the runs table: the graphics card</extracomment>
        <translation>Carte graphique</translation>
    </message>
    <message>
        <source>Driver</source>
        <extracomment>a column of the runs table: the graphics driver&apos;s version</extracomment>
        <translation>Pilote</translation>
    </message>
    <message>
        <source>Processor</source>
        <extracomment>a column of the runs table: the processor</extracomment>
        <translation>Processeur</translation>
    </message>
    <message>
        <source>Memory</source>
        <extracomment>a column of the runs table: the computer&apos;s memory</extracomment>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>Operating system</source>
        <extracomment>a column of the runs table: the operating system</extracomment>
        <translation>Système d’exploitation</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>a column of the runs table: the result file&apos;s name</extracomment>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Folder</source>
        <extracomment>a column of the runs table: the folder the result file is in</extracomment>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>(no benchmark)</source>
        <extracomment>the group of the runs whose file names no benchmark</extracomment>
        <translation>(aucun benchmark)</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %Ln runs</source>
        <extracomment>a group&apos;s row: the benchmark, then how many runs it holds</extracomment>
        <translation>
            <numerusform>%1 — %Ln exécution</numerusform>
            <numerusform>%1 — %Ln exécutions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryQuery</name>
    <message>
        <source>%1: wants a value (%1:...)</source>
        <extracomment>a search&apos;s field with nothing after its colon; %1 is the field&apos;s name as typed, never translated</extracomment>
        <translation>%1&#xa0;: une valeur est attendue (%1:...)</translation>
    </message>
    <message>
        <source>score: wants a number, with &lt; &gt; &lt;= &gt;= before it if you like (score:&gt;12000)</source>
        <extracomment>keep &quot;score:&quot; as it is: the search knows the field by that name</extracomment>
        <translation>score: un nombre est attendu, précédé si besoin de &lt; &gt; &lt;= &gt;= (score:&gt;12000)</translation>
    </message>
    <message>
        <source>%1: wants a date (%1:2025-01-01)</source>
        <extracomment>%1 is the field&apos;s name as typed (&quot;after&quot; or &quot;before&quot;), never translated</extracomment>
        <translation>%1&#xa0;: une date est attendue (%1:2025-01-01)</translation>
    </message>
</context>
<context>
    <name>LibraryStore</name>
    <message>
        <source>The folder of %1 cannot be made.</source>
        <translation>Impossible de créer le dossier de %1.</translation>
    </message>
    <message>
        <source>The library %1 cannot be opened: %2</source>
        <translation>Impossible d’ouvrir la bibliothèque %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The library %1 is not a library of Tallyview.</source>
        <translation>La bibliothèque %1 n’est pas une bibliothèque de Tallyview.</translation>
    </message>
    <message>
        <source>The library %1 is made by a newer Tallyview (version %2).</source>
        <extracomment>%2 is the version of the program that made the library</extracomment>
        <translation>La bibliothèque %1 a été créée par une version plus récente de Tallyview (version %2).</translation>
    </message>
    <message>
        <source>The library %1 is damaged (%2).</source>
        <extracomment>%2 is what the check of the database found</extracomment>
        <translation>La bibliothèque %1 est endommagée (%2).</translation>
    </message>
    <message>
        <source>The library %1 is not a library of Tallyview, and it cannot be moved aside.</source>
        <translation>La bibliothèque %1 n’est pas une bibliothèque de Tallyview, et elle ne peut pas être mise de côté.</translation>
    </message>
    <message>
        <source>The library %1 is made by a newer Tallyview (version %2), and it cannot be moved aside.</source>
        <extracomment>%2 is the version of the program that made the library</extracomment>
        <translation>La bibliothèque %1 a été créée par une version plus récente de Tallyview (version %2), et elle ne peut pas être mise de côté.</translation>
    </message>
    <message>
        <source>The library %1 is damaged (%2), and it cannot be moved aside.</source>
        <extracomment>%2 is what the check of the database found</extracomment>
        <translation>La bibliothèque %1 est endommagée (%2), et elle ne peut pas être mise de côté.</translation>
    </message>
    <message>
        <source>The library %1 was not a library of Tallyview; it was moved to %2 and a new one was made.</source>
        <extracomment>%2 is where the file was moved</extracomment>
        <translation>La bibliothèque %1 n’était pas une bibliothèque de Tallyview&#xa0;; elle a été déplacée vers %2 et une nouvelle a été créée.</translation>
    </message>
    <message>
        <source>The library %1 was made by a newer Tallyview (version %2); it was moved to %3 and a new one was made.</source>
        <extracomment>%2 is the version of the program that made the library, %3 where the file was moved</extracomment>
        <translation>La bibliothèque %1 avait été créée par une version plus récente de Tallyview (version %2)&#xa0;; elle a été déplacée vers %3 et une nouvelle a été créée.</translation>
    </message>
    <message>
        <source>The library %1 was damaged (%2); it was moved to %3 and a new one was made.</source>
        <extracomment>%2 is what the check of the database found, %3 where the file was moved</extracomment>
        <translation>La bibliothèque %1 était endommagée (%2)&#xa0;; elle a été déplacée vers %3 et une nouvelle a été créée.</translation>
    </message>
    <message>
        <source>The library %1 cannot be made.</source>
        <translation>Impossible de créer la bibliothèque %1.</translation>
    </message>
    <message>
        <source>A value&apos;s name was not kept.</source>
        <translation>Le nom d’une valeur n’a pas été conservé.</translation>
    </message>
</context>
<context>
    <name>Monitoring</name>
    <message>
        <source>FPS avg</source>
        <translation>FPS moy.</translation>
    </message>
    <message>
        <source>FPS min</source>
        <translation>FPS min.</translation>
    </message>
    <message>
        <source>FPS max</source>
        <translation>FPS max.</translation>
    </message>
    <message>
        <source>GPU MHz avg</source>
        <translation>GPU MHz moy.</translation>
    </message>
    <message>
        <source>GPU load % avg</source>
        <translation>Charge GPU % moy.</translation>
    </message>
    <message>
        <source>CPU MHz avg</source>
        <translation>CPU MHz moy.</translation>
    </message>
    <message>
        <source>CPU load % avg</source>
        <translation>Charge CPU % moy.</translation>
    </message>
    <message>
        <source>GPU °C avg</source>
        <translation>GPU °C moy.</translation>
    </message>
    <message>
        <source>GPU °C max</source>
        <translation>GPU °C max.</translation>
    </message>
    <message>
        <source>CPU °C max</source>
        <translation>CPU °C max.</translation>
    </message>
</context>
<context>
    <name>MonitoringCharts</name>
    <message>
        <source>value</source>
        <extracomment>the title of a chart&apos;s value axis when its series have no unit</extracomment>
        <translation>valeur</translation>
    </message>
</context>
<context>
    <name>MonitoringOutput</name>
    <message>
        <source>loop %1: score %2 (%3 FPS measured)</source>
        <extracomment>one loop of a stress test: its number, its score, then the frame rate measured in it</extracomment>
        <translation>boucle %1&#xa0;: score %2 (%3 FPS mesurés)</translation>
    </message>
    <message>
        <source>loop %1: score %2</source>
        <extracomment>one loop of a stress test: its number, then its score</extracomment>
        <translation>boucle %1&#xa0;: score %2</translation>
    </message>
    <message>
        <source>loop %1: %2 FPS measured</source>
        <extracomment>one loop of a stress test: its number, then the frame rate measured in it</extracomment>
        <translation>boucle %1&#xa0;: %2 FPS mesurés</translation>
    </message>
    <message>
        <source>loop %1: </source>
        <extracomment>one loop of a stress test of which nothing is known but its number</extracomment>
        <translation>boucle %1&#xa0;: </translation>
    </message>
    <message>
        <source>Stress test: best %1, worst %2, frame rate stability %3 %</source>
        <extracomment>%1 and %2: the best and the worst loop (&quot;loop 3: score 3,660&quot;); %3 the stability in percent</extracomment>
        <translation>Test de stress&#xa0;: meilleure %1, pire %2, stabilité de la fréquence d’images %3 %</translation>
    </message>
    <message>
        <source>Stress test: best %1, worst %2, frame rate stability %3 %, GPU temperature %4 °C higher in the last loop</source>
        <extracomment>%1 and %2: the best and the worst loop (&quot;loop 3: score 3,660&quot;); %3 the stability; %4 the temperature&apos;s rise</extracomment>
        <translation>Test de stress&#xa0;: meilleure %1, pire %2, stabilité de la fréquence d’images %3 %, température GPU supérieure de %4 °C dans la dernière boucle</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>The report cannot be read back: %1</source>
        <translation>Impossible de relire le rapport&#xa0;: %1</translation>
    </message>
    <message>
        <source>The printer %1 cannot be used.</source>
        <translation>Impossible d’utiliser l’imprimante %1.</translation>
    </message>
    <message>
        <source>No printer is installed or available.</source>
        <translation>Aucune imprimante n’est installée ou disponible.</translation>
    </message>
    <message>
        <source>This will print the mark result on %1</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>Le résultat va être imprimé sur %1</translation>
    </message>
    <message>
        <source>No temporary file can be made for the report.</source>
        <translation>Impossible de créer un fichier temporaire pour le rapport.</translation>
    </message>
    <message>
        <source>Mark result</source>
        <extracomment>the name of the print job, as the printer&apos;s queue lists it</extracomment>
        <translation>Résultat</translation>
    </message>
</context>
<context>
    <name>ReadMessages</name>
    <message>
        <source>The file is damaged or incomplete (the ZIP archive ends early).</source>
        <translation>Le fichier est endommagé ou incomplet (l’archive ZIP s’arrête prématurément).</translation>
    </message>
    <message>
        <source>The file is not a ZIP archive.</source>
        <translation>Le fichier n’est pas une archive ZIP.</translation>
    </message>
    <message>
        <source>The archive is damaged: entry %1: %2.</source>
        <translation>L’archive est endommagée&#xa0;: entrée %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The archive is damaged: %1: %2.</source>
        <translation>L’archive est endommagée&#xa0;: %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The archive is damaged: %1.</source>
        <translation>L’archive est endommagée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The archive holds %1 entries, more than the %2 a result file may have.</source>
        <translation>L’archive contient %1 entrées, plus que les %2 autorisées pour un fichier de résultats.</translation>
    </message>
    <message>
        <source>%1 would unpack to %2 MB, more than the %3 MB an XML document of a result file may have.</source>
        <translation>%1 ferait %2 MB une fois décompressé, plus que les %3 MB autorisés pour un document XML d’un fichier de résultats.</translation>
    </message>
    <message>
        <source>%1 would unpack to %2 MB, more than the %3 MB a member of a result file may have.</source>
        <translation>%1 ferait %2 MB une fois décompressé, plus que les %3 MB autorisés pour un composant d’un fichier de résultats.</translation>
    </message>
    <message>
        <source>%1 would unpack to %2 MB, more than the %3 MB it may have in a result file.</source>
        <translation>%1 ferait %2 MB une fois décompressé, plus que les %3 MB autorisés dans un fichier de résultats.</translation>
    </message>
    <message>
        <source>The archive would unpack to %1 MB, more than the %2 MB a result file may have.</source>
        <translation>L’archive ferait %1 MB une fois décompressée, plus que les %2 MB autorisés pour un fichier de résultats.</translation>
    </message>
    <message>
        <source>The archive would unpack to more than a result file may: %1 is %2 MB.</source>
        <translation>L’archive décompressée dépasserait la taille autorisée pour un fichier de résultats&#xa0;: %1 fait %2 MB.</translation>
    </message>
    <message>
        <source>%1 is not in the archive.</source>
        <translation>%1 ne figure pas dans l’archive.</translation>
    </message>
    <message>
        <source>%1 is encrypted with a password.</source>
        <translation>%1 est chiffré avec un mot de passe.</translation>
    </message>
    <message>
        <source>The archive holds none of the documents of a result file (%1).</source>
        <translation>L’archive ne contient aucun des documents d’un fichier de résultats (%1).</translation>
    </message>
    <message>
        <source>Result.xml is missing.</source>
        <translation>Result.xml est manquant.</translation>
    </message>
    <message>
        <source>The entry point %1 is missing in %2.</source>
        <translation>Le point d’entrée %1 est introuvable dans %2.</translation>
    </message>
    <message>
        <source>The file is not well-formed XML.</source>
        <translation>Le fichier n’est pas un document XML bien formé.</translation>
    </message>
    <message>
        <source>The file is not an exported result: its root element is &quot;%1&quot;.</source>
        <translation>Le fichier n’est pas un résultat exporté&#xa0;: son élément racine est «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>%1 is %2 MB, more than the %3 MB an XML document of a result file may have.</source>
        <translation>%1 fait %2 MB, plus que les %3 MB autorisés pour un document XML d’un fichier de résultats.</translation>
    </message>
    <message>
        <source>There is not enough memory to read %1.</source>
        <translation>Mémoire insuffisante pour lire %1.</translation>
    </message>
    <message>
        <source>%1 declares entities that expand far beyond the document&apos;s own size; it is not read.</source>
        <translation>%1 déclare des entités qui s’étendent bien au-delà de la taille du document lui-même&#xa0;; le document n’est pas lu.</translation>
    </message>
    <message>
        <source>%1 has no attribute &quot;%2&quot;.</source>
        <translation>%1 n’a pas d’attribut «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>%1 has fewer than %2 child nodes.</source>
        <translation>%1 a moins de %2 nœuds enfants.</translation>
    </message>
    <message>
        <source>%1 has no parent.</source>
        <translation>%1 n’a pas de nœud parent.</translation>
    </message>
    <message>
        <source>The document has no element %1.</source>
        <translation>Le document n’a pas d’élément %1.</translation>
    </message>
    <message>
        <source>A node that is not there was used.</source>
        <translation>Un nœud inexistant a été utilisé.</translation>
    </message>
    <message>
        <source>The element %1</source>
        <extracomment>the subject of a message about an XML document: an element&apos;s name follows</extracomment>
        <translation>L’élément %1</translation>
    </message>
    <message>
        <source>The document</source>
        <translation>Le document</translation>
    </message>
    <message>
        <source>A node without a name</source>
        <translation>Un nœud sans nom</translation>
    </message>
    <message>
        <source>A number is too large (overflow).</source>
        <translation>Un nombre est trop grand (dépassement de capacité).</translation>
    </message>
    <message>
        <source>A value divides by zero (zero to a negative power).</source>
        <translation>Une valeur entraîne une division par zéro (zéro élevé à une puissance négative).</translation>
    </message>
    <message>
        <source>A value is not a real number (a negative base with a fractional exponent).</source>
        <translation>Une valeur n’est pas un nombre réel (base négative avec un exposant fractionnaire).</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>Unable to open it.</source>
        <translation>Impossible d’ouvrir le fichier.</translation>
    </message>
    <message>
        <source>Result.xml holds no results.</source>
        <translation>Result.xml ne contient aucun résultat.</translation>
    </message>
    <message>
        <source>Result.xml is missing: no results shown</source>
        <translation>Result.xml est manquant&#xa0;: aucun résultat affiché</translation>
    </message>
    <message>
        <source>Result.xml is not well-formed: no results shown</source>
        <translation>Result.xml est mal formé&#xa0;: aucun résultat affiché</translation>
    </message>
    <message>
        <source>%1 is not well-formed: %2</source>
        <extracomment>%1 a document of the file, %2 what is not shown for it (&quot;no system information shown&quot;)</extracomment>
        <translation>%1 est mal formé&#xa0;: %2</translation>
    </message>
    <message>
        <source>no system information shown</source>
        <translation>aucune information système affichée</translation>
    </message>
    <message>
        <source>no run information shown</source>
        <translation>aucune information sur l’exécution affichée</translation>
    </message>
    <message>
        <source>Read as a %1 result file, as what it holds says; its name says %2.</source>
        <extracomment>%1 and %2: kinds of result files (&quot;current 3DMark&quot;, &quot;3DMark 11&quot;, &quot;no kind&quot;)</extracomment>
        <translation>Lu comme un fichier de résultats de type «&#xa0;%1&#xa0;», d’après son contenu&#xa0;; type d’après son nom&#xa0;: «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>current 3DMark</source>
        <extracomment>a kind of result file: the newer 3DMark&apos;s</extracomment>
        <translation>3DMark actuel</translation>
    </message>
    <message>
        <source>exported</source>
        <extracomment>a kind of result file: the results the benchmark&apos;s command line exports as XML</extracomment>
        <translation>exporté</translation>
    </message>
    <message>
        <source>no kind</source>
        <extracomment>a file whose name is of no kind of result file</extracomment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Only current 3DMark result files (.3dmark-result) hold monitoring data.</source>
        <translation>Seuls les fichiers de résultats 3DMark actuels (.3dmark-result) contiennent des données de surveillance.</translation>
    </message>
    <message>
        <source>There is not enough memory to read the monitoring data.</source>
        <translation>Mémoire insuffisante pour lire les données de surveillance.</translation>
    </message>
    <message>
        <source>Monitoring.csv has %1 columns, more than the %2 a run may record; not read.</source>
        <translation>Monitoring.csv a %1 colonnes, plus que les %2 qu’une exécution peut enregistrer&#xa0;; fichier non lu.</translation>
    </message>
    <message>
        <source>Monitoring.csv holds more than %1 values; not read.</source>
        <translation>Monitoring.csv contient plus de %1 valeurs&#xa0;; fichier non lu.</translation>
    </message>
    <message>
        <source>Monitoring.csv has no time column (BM/RunTimeSeconds:E).</source>
        <translation>Monitoring.csv n’a pas de colonne de temps (BM/RunTimeSeconds:E).</translation>
    </message>
    <message>
        <source>The file has no monitoring data (Monitoring.csv).</source>
        <translation>Le fichier ne contient aucune donnée de surveillance (Monitoring.csv).</translation>
    </message>
    <message>
        <source>Monitoring.csv is empty.</source>
        <translation>Monitoring.csv est vide.</translation>
    </message>
    <message>
        <source>Monitoring.csv marks %1 tests, more than the %2 a run may have; not read.</source>
        <translation>Monitoring.csv indique %1 tests, plus que les %2 qu’une exécution peut comporter&#xa0;; fichier non lu.</translation>
    </message>
    <message>
        <source>Monitoring.csv holds no samples.</source>
        <translation>Monitoring.csv ne contient aucun échantillon.</translation>
    </message>
    <message>
        <source>Not found at its path since %1.</source>
        <extracomment>why a run of the library is greyed: %1 is the date and time its file was missed</extracomment>
        <translation>Introuvable à son emplacement depuis %1.</translation>
    </message>
</context>
<context>
    <name>Regressions</name>
    <message>
        <source>%1 against the last %2 runs of this benchmark</source>
        <extracomment>why a run is marked: its score&apos;s difference to the earlier runs&apos;, then how many runs that is</extracomment>
        <translation>%1 par rapport aux %2 dernières exécutions de ce benchmark</translation>
    </message>
    <message>
        <source>%1 against the last %2 runs of this benchmark on this %3</source>
        <extracomment>why a run is marked: its score&apos;s difference, how many runs, then the graphics card</extracomment>
        <translation>%1 par rapport aux %2 dernières exécutions de ce benchmark sur cette %3</translation>
    </message>
    <message>
        <source>%1 against the last %2 runs of %3</source>
        <extracomment>why a run is marked: its score&apos;s difference, how many runs, then the benchmark</extracomment>
        <translation>%1 par rapport aux %2 dernières exécutions de %3</translation>
    </message>
    <message>
        <source>%1 against the last %2 runs of %3 on this %4</source>
        <extracomment>why a run is marked: its score&apos;s difference, how many runs, the benchmark, then the card</extracomment>
        <translation>%1 par rapport aux %2 dernières exécutions de %3 sur cette %4</translation>
    </message>
</context>
<context>
    <name>ReportPdf</name>
    <message>
        <source>%1 - %2</source>
        <extracomment>the PDF&apos;s title: the result file&apos;s name, then the program&apos;s name</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>The PDF file could not be made.</source>
        <translation>Impossible de créer le fichier PDF.</translation>
    </message>
    <message>
        <source>System Information</source>
        <extracomment>the heading of the summary of the computer</extracomment>
        <translation>Informations système</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>the heading of the list of results</extracomment>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Monitoring (measured during the run, not the tests&apos; results)</source>
        <translation>Surveillance (mesurée pendant l’exécution, pas les résultats des tests)</translation>
    </message>
    <message>
        <source>Test</source>
        <extracomment>the heading of the column of the tests&apos; names</extracomment>
        <translation>Test</translation>
    </message>
</context>
<context>
    <name>ShownNames</name>
    <message>
        <source>Graphics score</source>
        <translation>Score graphique</translation>
    </message>
    <message>
        <source>CPU score</source>
        <translation>Score CPU</translation>
    </message>
    <message>
        <source>Physics score</source>
        <translation>Score physique</translation>
    </message>
    <message>
        <source>Combined score</source>
        <translation>Score combiné</translation>
    </message>
    <message>
        <source>Storage score</source>
        <translation>Score de stockage</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Frame rate stability</source>
        <translation>Stabilité de la fréquence d’images</translation>
    </message>
    <message>
        <source>Best loop score</source>
        <translation>Score de la meilleure boucle</translation>
    </message>
    <message>
        <source>Worst loop score</source>
        <translation>Score de la pire boucle</translation>
    </message>
    <message>
        <source>Stress test result</source>
        <translation>Résultat du test de stress</translation>
    </message>
    <message>
        <source>Loops done</source>
        <translation>Boucles effectuées</translation>
    </message>
    <message>
        <source>Average frame rate</source>
        <translation>Fréquence d’images moyenne</translation>
    </message>
    <message>
        <source>Average bandwidth</source>
        <translation>Bande passante moyenne</translation>
    </message>
    <message>
        <source>Average access time</source>
        <translation>Temps d’accès moyen</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Fréquence d’images</translation>
    </message>
    <message>
        <source>Frame rate, loop average</source>
        <translation>Fréquence d’images, moyenne par boucle</translation>
    </message>
    <message>
        <source>CPU load</source>
        <translation>Charge CPU</translation>
    </message>
    <message>
        <source>CPU utility</source>
        <translation>Utilisation CPU</translation>
    </message>
    <message>
        <source>CPU power (as reported)</source>
        <translation>Puissance CPU (rapportée)</translation>
    </message>
    <message>
        <source>CPU clock (average)</source>
        <translation>Fréquence CPU (moyenne)</translation>
    </message>
    <message>
        <source>CPU temperature (highest)</source>
        <translation>Température CPU (maximale)</translation>
    </message>
    <message>
        <source>GPU clock</source>
        <translation>Fréquence GPU</translation>
    </message>
    <message>
        <source>GPU temperature</source>
        <translation>Température GPU</translation>
    </message>
    <message>
        <source>GPU load</source>
        <translation>Charge GPU</translation>
    </message>
    <message>
        <source>Memory clock</source>
        <translation>Fréquence mémoire</translation>
    </message>
    <message>
        <source>Fan speed</source>
        <translation>Vitesse du ventilateur</translation>
    </message>
    <message>
        <source>Video memory used</source>
        <translation>Mémoire vidéo utilisée</translation>
    </message>
    <message>
        <source>System memory used</source>
        <translation>Mémoire système utilisée</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processeur</translation>
    </message>
    <message>
        <source>Stress test</source>
        <translation>Test de stress</translation>
    </message>
    <message>
        <source>GPU temperature rise</source>
        <translation>Hausse de température GPU</translation>
    </message>
    <message>
        <source>Frame rate, average</source>
        <translation>Fréquence d’images, moyenne</translation>
    </message>
    <message>
        <source>Frame rate, minimum</source>
        <translation>Fréquence d’images, minimum</translation>
    </message>
    <message>
        <source>Frame rate, maximum</source>
        <translation>Fréquence d’images, maximum</translation>
    </message>
    <message>
        <source>GPU temperature, average</source>
        <translation>Température GPU, moyenne</translation>
    </message>
    <message>
        <source>GPU temperature, maximum</source>
        <translation>Température GPU, maximum</translation>
    </message>
    <message>
        <source>GPU clock, average</source>
        <translation>Fréquence GPU, moyenne</translation>
    </message>
    <message>
        <source>GPU load, average</source>
        <translation>Charge GPU, moyenne</translation>
    </message>
    <message>
        <source>CPU temperature, maximum</source>
        <translation>Température CPU, maximum</translation>
    </message>
    <message>
        <source>CPU clock, average</source>
        <translation>Fréquence CPU, moyenne</translation>
    </message>
    <message>
        <source>CPU load, average</source>
        <translation>Charge CPU, moyenne</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bande passante</translation>
    </message>
    <message>
        <source>Access time</source>
        <translation>Temps d’accès</translation>
    </message>
    <message>
        <source>average</source>
        <extracomment>a column of access times, under &quot;Access time&quot;</extracomment>
        <translation>moyenne</translation>
    </message>
    <message>
        <source>50th percentile</source>
        <translation>50e centile</translation>
    </message>
    <message>
        <source>90th percentile</source>
        <translation>90e centile</translation>
    </message>
    <message>
        <source>95th percentile</source>
        <translation>95e centile</translation>
    </message>
    <message>
        <source>99th percentile</source>
        <translation>99e centile</translation>
    </message>
    <message>
        <source>99.99th percentile</source>
        <translation>99,99e centile</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Carte graphique</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>Mainboard and BIOS</source>
        <translation>Carte mère et BIOS</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Disques</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>Système d’exploitation</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>the section of the system details about the benchmark&apos;s run</extracomment>
        <translation>Exécution</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Code name</source>
        <translation>Nom de code</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Socket</translation>
    </message>
    <message>
        <source>Cores and threads</source>
        <translation>Cœurs et threads</translation>
    </message>
    <message>
        <source>Highest clock</source>
        <translation>Fréquence maximale</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Boost clock</source>
        <translation>Fréquence boost</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Pilote</translation>
    </message>
    <message>
        <source>Driver date</source>
        <translation>Date du pilote</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>BIOS date</source>
        <translation>Date du BIOS</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Bus</translation>
    </message>
    <message>
        <source>Resizable BAR</source>
        <translation>Resizable BAR</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Timings</source>
        <translation>Timings</translation>
    </message>
    <message>
        <source>CAS latency</source>
        <translation>Latence CAS</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Chipset</source>
        <translation>Chipset</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>Service pack</source>
        <translation>Service Pack</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Run date</source>
        <translation>Date d’exécution</translation>
    </message>
    <message>
        <source>Graphics driver</source>
        <translation>Pilote graphique</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Paramètres personnalisés</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Graphics API</source>
        <translation>API graphique</translation>
    </message>
    <message>
        <source>V-sync</source>
        <translation>V-sync</translation>
    </message>
    <message>
        <source>Window</source>
        <extracomment>the run setting: windowed, full screen or borderless</extracomment>
        <translation>Mode d’affichage</translation>
    </message>
    <message>
        <source>Loops</source>
        <translation>Boucles</translation>
    </message>
    <message>
        <source>Graphics cards</source>
        <translation>Cartes graphiques</translation>
    </message>
    <message>
        <source>Display on the tested card</source>
        <translation>Écran sur la carte testée</translation>
    </message>
    <message>
        <source>Failed</source>
        <extracomment>the run setting naming the tests that failed</extracomment>
        <translation>En échec</translation>
    </message>
    <message>
        <source>Validity</source>
        <extracomment>whether the run counts for the online ranking</extracomment>
        <translation>Validité</translation>
    </message>
    <message>
        <source>%1 - loop %2</source>
        <extracomment>a group of results: the benchmark&apos;s name, then the loop&apos;s number</extracomment>
        <translation>%1 - boucle %2</translation>
    </message>
    <message>
        <source>%1 score</source>
        <extracomment>a result of CPU Profile: the test (&quot;Max threads&quot;, &quot;8 threads&quot;), then &quot;score&quot;</extracomment>
        <translation>%1&#xa0;: score</translation>
    </message>
    <message>
        <source>%1 time</source>
        <extracomment>a result of CPU Profile: the test (&quot;Max threads&quot;, &quot;8 threads&quot;), then &quot;time&quot;</extracomment>
        <translation>%1&#xa0;: temps</translation>
    </message>
    <message>
        <source>%1 bandwidth</source>
        <extracomment>a result of the Storage benchmark: the trace (&quot;Overwatch load&quot;), then &quot;bandwidth&quot;</extracomment>
        <translation>%1&#xa0;: bande passante</translation>
    </message>
    <message>
        <source>%1 average access time</source>
        <extracomment>a result of the Storage benchmark: the trace (&quot;Overwatch load&quot;), then &quot;average access time&quot;</extracomment>
        <translation>%1&#xa0;: temps d’accès moyen</translation>
    </message>
    <message>
        <source>Monitoring: %1</source>
        <extracomment>a group of the compare window: what monitoring measured in a test or a loop (&quot;Graphics test 1&quot;, &quot;Loop 3&quot;)</extracomment>
        <translation>Surveillance&#xa0;: %1</translation>
    </message>
    <message>
        <source>Core %1 clock</source>
        <extracomment>a monitoring series: the processor core&apos;s number</extracomment>
        <translation>Fréquence cœur %1</translation>
    </message>
    <message>
        <source>Core %1 temperature</source>
        <extracomment>a monitoring series: the processor core&apos;s number</extracomment>
        <translation>Température cœur %1</translation>
    </message>
    <message>
        <source>%1 temperature</source>
        <extracomment>a monitoring series of a drive: the sensor&apos;s name as the file gives it, then &quot;temperature&quot;</extracomment>
        <translation>%1&#xa0;: température</translation>
    </message>
    <message>
        <source>Graphics card %1</source>
        <extracomment>a graphics card the file does not name: its number</extracomment>
        <translation>Carte graphique %1</translation>
    </message>
    <message>
        <source>Drive %1</source>
        <translation>Disque %1</translation>
    </message>
    <message>
        <source>Loop %1</source>
        <extracomment>one loop of a stress test, as a part of the monitoring</extracomment>
        <translation>Boucle %1</translation>
    </message>
    <message>
        <source>Best loop score (loop %1)</source>
        <translation>Score de la meilleure boucle (n°&#xa0;%1)</translation>
    </message>
    <message>
        <source>Worst loop score (loop %1)</source>
        <translation>Score de la pire boucle (n°&#xa0;%1)</translation>
    </message>
    <message>
        <source>Best loop (loop %1), measured frame rate</source>
        <translation>Meilleure boucle (n°&#xa0;%1), fréquence d’images mesurée</translation>
    </message>
    <message>
        <source>Worst loop (loop %1), measured frame rate</source>
        <translation>Pire boucle (n°&#xa0;%1), fréquence d’images mesurée</translation>
    </message>
    <message>
        <source>Card %1</source>
        <extracomment>one of several graphics cards of the system details</extracomment>
        <translation>Carte %1</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <extracomment>a line of the system details about one of several graphics cards: its number, then the line (&quot;Driver&quot;)</extracomment>
        <translation>Carte %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Module %1</source>
        <extracomment>a memory module of the system details</extracomment>
        <translation>Module %1</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>Écran %1</translation>
    </message>
    <message numerus="yes">
        <source>Highest clock, %n thread(s)</source>
        <extracomment>the processor&apos;s highest clock with this many threads busy</extracomment>
        <translation>
            <numerusform>Fréquence maximale, %n thread</numerusform>
            <numerusform>Fréquence maximale, %n threads</numerusform>
        </translation>
    </message>
    <message>
        <source>Threads, %1</source>
        <extracomment>the number of threads a test of the run used: the test&apos;s name</extracomment>
        <translation>Threads, %1</translation>
    </message>
</context>
<context>
    <name>ShownValues</name>
    <message>
        <source>Passed</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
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
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Fenêtré</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Borderless</source>
        <translation>Sans bordure</translation>
    </message>
    <message>
        <source>until stopped</source>
        <extracomment>the number of loops of a stress test run until the user stopped it</extracomment>
        <translation>jusqu’à l’arrêt</translation>
    </message>
    <message>
        <source>scores are not comparable with default runs</source>
        <translation>scores non comparables aux exécutions par défaut</translation>
    </message>
    <message>
        <source>not recorded in the file</source>
        <translation>non indiqué dans le fichier</translation>
    </message>
    <message>
        <source>The run</source>
        <extracomment>a failed test of the run, when the run as a whole failed</extracomment>
        <translation>Exécution entière</translation>
    </message>
    <message>
        <source>Failed (code %1)</source>
        <extracomment>a test that failed with an error code</extracomment>
        <translation>Échec (code %1)</translation>
    </message>
    <message>
        <source>%1, pass %2: code %3</source>
        <extracomment>a failed test: its name, the loop it failed in, the error code</extracomment>
        <translation>%1, passe %2&#xa0;: code %3</translation>
    </message>
    <message>
        <source>%1: code %2</source>
        <extracomment>a failed test: its name, then the error code</extracomment>
        <translation>%1&#xa0;: code %2</translation>
    </message>
    <message numerus="yes">
        <source>%n core(s), %1</source>
        <extracomment>the processor&apos;s cores and threads, &quot;8 cores, 16 threads&quot;: the cores</extracomment>
        <translation>
            <numerusform>%n cœur, %1</numerusform>
            <numerusform>%n cœurs, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n core(s)</source>
        <translation>
            <numerusform>%n cœur</numerusform>
            <numerusform>%n cœurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thread(s)</source>
        <translation>
            <numerusform>%n thread</numerusform>
            <numerusform>%n threads</numerusform>
        </translation>
    </message>
    <message>
        <source>scale %1 %</source>
        <extracomment>a display&apos;s scale in percent</extracomment>
        <translation>échelle %1 %</translation>
    </message>
    <message>
        <source>%1 (now at %2)</source>
        <extracomment>a bus as the card can use it, then as it ran when it was read (&quot;PCIe 4.0 x8&quot;)</extracomment>
        <translation>%1 (actuellement %2)</translation>
    </message>
</context>
<context>
    <name>StartUpChecks</name>
    <message>
        <source>Required file is missing or currupted : %1</source>
        <extracomment>%1 is the file name of a library the program needs</extracomment>
        <translation>Fichier requis manquant ou endommagé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>VirtualKeys</name>
    <message>
        <source>Backspace</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Tab</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Shift</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Verr. Maj</translation>
    </message>
    <message>
        <source>Esc</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Page Up</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Pg préc.</translation>
    </message>
    <message>
        <source>Page Down</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Pg suiv.</translation>
    </message>
    <message>
        <source>End</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Home</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Left</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Prnt Scrn</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Impr. écran</translation>
    </message>
    <message>
        <source>Insert</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Inser</translation>
    </message>
    <message>
        <source>Del</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Verr. Num</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Arrêt défil</translation>
    </message>
    <message>
        <source>Num %1</source>
        <extracomment>a digit key of the numeric keypad; %1 is the digit</extracomment>
        <translation>Num %1</translation>
    </message>
    <message>
        <source>Num *</source>
        <extracomment>a key of the numeric keypad</extracomment>
        <translation>Num *</translation>
    </message>
    <message>
        <source>Num +</source>
        <extracomment>a key of the numeric keypad</extracomment>
        <translation>Num +</translation>
    </message>
    <message>
        <source>Num -</source>
        <extracomment>a key of the numeric keypad</extracomment>
        <translation>Num -</translation>
    </message>
    <message>
        <source>Num Del</source>
        <extracomment>a key of the numeric keypad</extracomment>
        <translation>Num Suppr</translation>
    </message>
    <message>
        <source>Num /</source>
        <extracomment>a key of the numeric keypad</extracomment>
        <translation>Num /</translation>
    </message>
    <message>
        <source>Key %1</source>
        <extracomment>a key without a name; %1 is its code</extracomment>
        <translation>Touche %1</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <extracomment>the title of the About box</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Author :</source>
        <translation>Auteur&#xa0;:</translation>
    </message>
    <message>
        <source>Website :</source>
        <translation>Site web&#xa0;:</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Visiter %1</translation>
    </message>
    <message>
        <source>E-mail :</source>
        <translation>E-mail&#xa0;:</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Envoyer des commentaires</translation>
    </message>
    <message>
        <source>License :</source>
        <translation>Licence&#xa0;:</translation>
    </message>
    <message>
        <source>GNU GPL 3 or later</source>
        <extracomment>the program&apos;s licence: the GNU General Public License, version 3 or any later version</extracomment>
        <translation>GNU GPL 3 ou ultérieure</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>frmCompare</name>
    <message numerus="yes">
        <source>Mean of %n runs
Minimum %1
Maximum %2
Spread %3 (%4 %)</source>
        <extracomment>the tool tip of a cell that holds the mean of several runs; %4 is the spread in per cent of the mean</extracomment>
        <translation>
            <numerusform>Moyenne de %n exécution
Minimum %1
Maximum %2
Écart %3 (%4 %)</numerusform>
            <numerusform>Moyenne de %n exécutions
Minimum %1
Maximum %2
Écart %3 (%4 %)</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare - %1</source>
        <translation>Comparaison - %1</translation>
    </message>
    <message>
        <source>Sets by folder</source>
        <translation>Ensembles par dossier</translation>
    </message>
    <message>
        <source>One column a folder: the mean of its runs</source>
        <translation>Une colonne par dossier&#xa0;: la moyenne de ses exécutions</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy the selected cells as tab-separated text (Ctrl+C)</source>
        <translation>Copier les cellules sélectionnées sous forme de texte séparé par des tabulations (Ctrl+C)</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>The comparison could not be written to %1: %2</source>
        <translation>Impossible d’écrire la comparaison dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Add &amp;Files…</source>
        <translation>Ajouter des &amp;fichiers…</translation>
    </message>
    <message>
        <source>Add result files, each a column of its own</source>
        <translation>Ajouter des fichiers de résultats, chacun dans sa propre colonne</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Add F&amp;older…</source>
        <translation>Ajouter un &amp;dossier…</translation>
    </message>
    <message>
        <source>Add every result file under a folder, as one set</source>
        <translation>Ajouter tous les fichiers de résultats d’un dossier, en un seul ensemble</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>No result files were found in %1.</source>
        <translation>Aucun fichier de résultats trouvé dans %1.</translation>
    </message>
    <message>
        <source>Make Baseline</source>
        <translation>Définir comme référence</translation>
    </message>
    <message>
        <source>Add to Set…</source>
        <translation>Ajouter à un ensemble…</translation>
    </message>
    <message>
        <source>Add to Set</source>
        <translation>Ajouter à un ensemble</translation>
    </message>
    <message>
        <source>The set&apos;s name (a new name makes a new set):</source>
        <translation>Nom de l’ensemble (un nouveau nom crée un nouvel ensemble)&#xa0;:</translation>
    </message>
    <message>
        <source>Take Out of the Set</source>
        <translation>Retirer de l’ensemble</translation>
    </message>
    <message numerus="yes">
        <source>Compare %n runs - %1</source>
        <translation>
            <numerusform>Comparer %n exécution - %1</numerusform>
            <numerusform>Comparer %n exécutions - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not compared:
%1</source>
        <extracomment>above the files that could not be read, one a line</extracomment>
        <translation>Non comparés&#xa0;:
%1</translation>
    </message>
    <message>
        <source>The baseline</source>
        <translation>La référence</translation>
    </message>
    <message>
        <source>Click to make it the baseline</source>
        <translation>Cliquez pour en faire la référence</translation>
    </message>
    <message numerus="yes">
        <source>(%n runs)</source>
        <extracomment>under a column&apos;s title: the runs of a set</extracomment>
        <translation>
            <numerusform>(%n exécution)</numerusform>
            <numerusform>(%n exécutions)</numerusform>
        </translation>
    </message>
    <message>
        <source>baseline</source>
        <extracomment>under a column&apos;s title: the others are measured against this column</extracomment>
        <translation>référence</translation>
    </message>
</context>
<context>
    <name>frmLibrary</name>
    <message>
        <source>Library - %1</source>
        <translation>Bibliothèque - %1</translation>
    </message>
    <message>
        <source>&amp;Add Folder…</source>
        <translation>&amp;Ajouter un dossier…</translation>
    </message>
    <message>
        <source>Every result file under a folder joins the library, and new ones as they come</source>
        <translation>Tous les fichiers de résultats d’un dossier rejoignent la bibliothèque, ainsi que les nouveaux à leur arrivée</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>&amp;Rescan</source>
        <translation>&amp;Réanalyser</translation>
    </message>
    <message>
        <source>Read what is new or changed in the library&apos;s folders</source>
        <translation>Lire ce qui est nouveau ou modifié dans les dossiers de la bibliothèque</translation>
    </message>
    <message>
        <source>Search: words, gpu:4070, driver:561, score:&gt;12000, after:2025-01-01</source>
        <extracomment>keep gpu:, driver:, score: and after: as they are: the search knows its fields by these names</extracomment>
        <translation>Rechercher&#xa0;: mots, gpu:4070, driver:561, score:&gt;12000, after:2025-01-01</translation>
    </message>
    <message>
        <source>E&amp;xport…</source>
        <translation>E&amp;xporter…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>The runs could not be written to %1: %2</source>
        <translation>Impossible d’écrire les exécutions dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>&amp;Group by benchmark</source>
        <translation>&amp;Grouper par benchmark</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Trend of</source>
        <extracomment>before the list of values to chart: the score, or any value of the benchmark&apos;s runs</extracomment>
        <translation>Tendance de</translation>
    </message>
    <message numerus="yes">
        <source>Library (%n runs) - %1</source>
        <translation>
            <numerusform>Bibliothèque (%n exécution) - %1</numerusform>
            <numerusform>Bibliothèque (%n exécutions) - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No runs yet: Add Folder… to begin.</source>
        <extracomment>&quot;Add Folder…&quot; is the button of that name</extracomment>
        <translation>Aucune exécution&#xa0;: commencez par «&#xa0;Ajouter un dossier…&#xa0;».</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>the value charted when the benchmark names its score none</extracomment>
        <translation>Score</translation>
    </message>
    <message>
        <source>All runs</source>
        <extracomment>the line through every run of the chart</extracomment>
        <translation>Toutes les exécutions</translation>
    </message>
    <message>
        <source>Fell behind</source>
        <extracomment>the rings around the runs that scored well below the ones before</extracomment>
        <translation>En recul</translation>
    </message>
    <message>
        <source>(no card named)</source>
        <translation>(carte non indiquée)</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Comparer</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <extracomment>a verb: open the run&apos;s file in the main window</extracomment>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Show &amp;Monitoring</source>
        <translation>Afficher la &amp;surveillance</translation>
    </message>
    <message>
        <source>Open Containing &amp;Folder</source>
        <translation>Ouvrir l’&amp;emplacement du fichier</translation>
    </message>
    <message>
        <source>&amp;Remove from Library</source>
        <translation>&amp;Retirer de la bibliothèque</translation>
    </message>
    <message>
        <source>The runs could not be taken out of the library: %1</source>
        <translation>Impossible de retirer les exécutions de la bibliothèque&#xa0;: %1</translation>
    </message>
    <message>
        <source>The folder could not be added to the library: %1</source>
        <translation>Impossible d’ajouter le dossier à la bibliothèque&#xa0;: %1</translation>
    </message>
    <message>
        <source>Reading the folders…</source>
        <translation>Lecture des dossiers…</translation>
    </message>
    <message>
        <source>%1: the folder cannot be read.</source>
        <translation>%1&#xa0;: impossible de lire le dossier.</translation>
    </message>
    <message>
        <source>The library could not be written: %1</source>
        <translation>Impossible d’écrire la bibliothèque&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>%1 :</source>
        <extracomment>a caption of the system summary, &quot;Processor :&quot;</extracomment>
        <translation>%1&#xa0;:</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propriété</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
</context>
<context>
    <name>frmMonitoring</name>
    <message>
        <source>Monitoring - %1</source>
        <translation>Surveillance - %1</translation>
    </message>
    <message>
        <source>Series</source>
        <extracomment>the header of the list of measured series (temperatures, clocks, frame rate)</extracomment>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Measured during the run: these are not the tests&apos; results.</source>
        <translation>Mesuré pendant l’exécution&#xa0;: ce ne sont pas les résultats des tests.</translation>
    </message>
    <message>
        <source>Save as &amp;PNG…</source>
        <translation>Enregistrer en &amp;PNG…</translation>
    </message>
    <message>
        <source>Save as S&amp;VG…</source>
        <translation>Enregistrer en S&amp;VG…</translation>
    </message>
    <message>
        <source>&amp;Whole Run</source>
        <extracomment>shows the charts over the whole run again, after a zoom</extracomment>
        <translation>&amp;Exécution entière</translation>
    </message>
    <message>
        <source>%1 - Monitoring - %2</source>
        <extracomment>%1 is the result file&apos;s name, %2 the program&apos;s</extracomment>
        <translation>%1 - Surveillance - %2</translation>
    </message>
    <message>
        <source>The file has no monitoring series to chart.</source>
        <translation>Le fichier ne contient aucune série de surveillance à représenter.</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <extracomment>the group of the series the benchmark records itself, beside the processor, cards and drives</extracomment>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Test</source>
        <extracomment>a column of the statistics: the test of the run the line is for</extracomment>
        <translation>Test</translation>
    </message>
    <message>
        <source>Trace</source>
        <extracomment>a column of the storage results: the recorded disk workload the line is for</extracomment>
        <translation>Trace</translation>
    </message>
    <message>
        <source>Save Charts</source>
        <translation>Enregistrer les graphiques</translation>
    </message>
    <message>
        <source>The charts could not be written to %1.</source>
        <translation>Impossible d’écrire les graphiques dans %1.</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Associate all result files with %1</source>
        <translation>Associer tous les fichiers de résultats à %1</translation>
    </message>
    <message>
        <source>Open *.3dr, *.pcr, *.3dmark-result and *.3dmark-11-result files with %1 from the desktop</source>
        <translation>Ouvrir les fichiers *.3dr, *.pcr, *.3dmark-result et *.3dmark-11-result avec %1 depuis le bureau</translation>
    </message>
    <message>
        <source>Add every file opened to the library</source>
        <translation>Ajouter à la bibliothèque chaque fichier ouvert</translation>
    </message>
    <message>
        <source>Files opened here join the library&apos;s list of runs (View &gt; Library)</source>
        <translation>Les fichiers ouverts ici rejoignent la liste des exécutions de la bibliothèque (Affichage &gt; Bibliothèque)</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue&#xa0;:</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>the language of the windows: the desktop&apos;s own</extracomment>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Takes effect when %1 starts again.</source>
        <translation>Prend effet au prochain démarrage de %1.</translation>
    </message>
    <message>
        <source>Every window&apos;s texts are made in the language once, when the program starts.</source>
        <translation>Les textes de toutes les fenêtres sont créés dans la langue une seule fois, au démarrage du programme.</translation>
    </message>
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
    <name>frmSystemDetails</name>
    <message>
        <source>System Details - %1</source>
        <translation>Détails du système - %1</translation>
    </message>
    <message>
        <source>Find a line</source>
        <translation>Rechercher une ligne</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Tout copier</translation>
    </message>
    <message>
        <source>Copy every line as plain text</source>
        <translation>Copier toutes les lignes en texte brut</translation>
    </message>
    <message>
        <source>Item</source>
        <extracomment>a column of the system details: what a line names</extracomment>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Value</source>
        <extracomment>a column of the system details: a line&apos;s value</extracomment>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>%1 - System Details - %2</source>
        <translation>%1 - Détails du système - %2</translation>
    </message>
</context>
<context>
    <name>mAppCommandBar</name>
    <message>
        <source> &amp;File </source>
        <extracomment>a menu of the menu bar; the spaces around it are its margins</extracomment>
        <translation> &amp;Fichier </translation>
    </message>
    <message>
        <source> &amp;Tools </source>
        <extracomment>a menu of the menu bar; the spaces around it are its margins</extracomment>
        <translation> &amp;Outils </translation>
    </message>
    <message>
        <source> &amp;View </source>
        <extracomment>a menu of the menu bar; the spaces around it are its margins</extracomment>
        <translation> &amp;Affichage </translation>
    </message>
    <message>
        <source> &amp;Help </source>
        <extracomment>a menu of the menu bar; the spaces around it are its margins</extracomment>
        <translation> Aid&amp;e </translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>a verb: open a result file</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open in &amp;New Window…</source>
        <translation>Ouvrir dans une &amp;nouvelle fenêtre…</translation>
    </message>
    <message>
        <source>Open in New Window</source>
        <translation>Ouvrir dans une nouvelle fenêtre</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>a verb: close the result file shown</extracomment>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>a verb: close the result file shown</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exporter…</translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>a verb: export the result file shown</extracomment>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>a verb: print the result file shown</extracomment>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Quitter %1</translation>
    </message>
    <message>
        <source>C&amp;lear Recent Files</source>
        <translation>Effacer la &amp;liste des fichiers récents</translation>
    </message>
    <message>
        <source>&amp;Options…</source>
        <translation>&amp;Options…</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>&amp;Monitoring</source>
        <extracomment>the window of what was measured during a run</extracomment>
        <translation>&amp;Surveillance</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <extracomment>the window of what was measured during a run</extracomment>
        <translation>Surveillance</translation>
    </message>
    <message>
        <source>Co&amp;mpare…</source>
        <translation>&amp;Comparer…</translation>
    </message>
    <message>
        <source>Compare</source>
        <extracomment>a verb: show runs side by side</extracomment>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>System &amp;Details</source>
        <translation>&amp;Détails du système</translation>
    </message>
    <message>
        <source>System Details</source>
        <translation>Détails du système</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>&amp;Bibliothèque</translation>
    </message>
    <message>
        <source>Library: every run of your folders</source>
        <translation>Bibliothèque&#xa0;: toutes les exécutions de vos dossiers</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>the help&apos;s table of contents</extracomment>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Sommaire de l’aide</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <extracomment>a verb: search the help</extracomment>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>&amp;Online Help…</source>
        <translation>Aide en &amp;ligne…</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Aide en ligne</translation>
    </message>
    <message>
        <source>Support and &amp;Questions</source>
        <translation>Assistance et &amp;questions</translation>
    </message>
    <message>
        <source>Send &amp;Feedback…</source>
        <translation>Envoyer des &amp;commentaires…</translation>
    </message>
    <message>
        <source>&amp;License Agreement</source>
        <translation>Con&amp;trat de licence</translation>
    </message>
    <message>
        <source>&amp;Registration…</source>
        <translation>&amp;Enregistrement…</translation>
    </message>
    <message>
        <source>Do&amp;nate…</source>
        <translation>Faire un &amp;don…</translation>
    </message>
    <message>
        <source>Ac&amp;knowladgements</source>
        <translation>Re&amp;merciements</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>À &amp;propos de %1</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>the menu bar&apos;s name, in the list its overflow button shows</extracomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>%1: only current 3DMark result files (.3dmark-result) hold monitoring data</source>
        <translation>%1&#xa0;: seuls les fichiers de résultats 3DMark actuels (.3dmark-result) contiennent des données de surveillance</translation>
    </message>
</context>
<context>
    <name>mAppCommon</name>
    <message>
        <source>Ready</source>
        <extracomment>the status bar when no file is open</extracomment>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>All Supported Files (*.3dr;*.pcr;*.3dmark-result;*.3dmark-11-result)</source>
        <extracomment>a choice of the Open dialog; keep the patterns in brackets as they are, with no full stop before them</extracomment>
        <translation>Tous les fichiers pris en charge (*.3dr;*.pcr;*.3dmark-result;*.3dmark-11-result)</translation>
    </message>
    <message>
        <source>3DMark Result Files (*.3dr)</source>
        <extracomment>a choice of the Open dialog; keep the patterns in brackets as they are, with no full stop before them</extracomment>
        <translation>Fichiers de résultats 3DMark (*.3dr)</translation>
    </message>
    <message>
        <source>PCMark Result Files (*.pcr)</source>
        <extracomment>a choice of the Open dialog; keep the patterns in brackets as they are, with no full stop before them</extracomment>
        <translation>Fichiers de résultats PCMark (*.pcr)</translation>
    </message>
    <message>
        <source>3DMark Result Files (*.3dmark-result;*.3dmark-11-result)</source>
        <extracomment>a choice of the Open dialog; keep the patterns in brackets as they are, with no full stop before them</extracomment>
        <translation>Fichiers de résultats 3DMark (*.3dmark-result;*.3dmark-11-result)</translation>
    </message>
    <message>
        <source>Exported results (*.xml)</source>
        <extracomment>a choice of the Open dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>Résultats exportés (*.xml)</translation>
    </message>
    <message>
        <source>All files</source>
        <extracomment>a choice of the Open dialog: files of any name</extracomment>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>the title of the dialog that opens a result file</extracomment>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>mAppReadMark</name>
    <message>
        <source>Unable to open %1</source>
        <extracomment>the headline of a message; %1 is the file&apos;s name</extracomment>
        <translation>Impossible d’ouvrir %1</translation>
    </message>
    <message>
        <source>Processing ..</source>
        <extracomment>the status bar while a file is read</extracomment>
        <translation>Traitement en cours ..</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>the window&apos;s caption: the file&apos;s name, then the program&apos;s name</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Ready</source>
        <extracomment>the status bar when no file is being read</extracomment>
        <translation>Prêt</translation>
    </message>
</context>
<context>
    <name>mAppSupport</name>
    <message>
        <source>Thank you in advance for your support! <byte value="xd"/>
<byte value="xd"/>
Click OK to continue ..</source>
        <translation>Merci d’avance pour votre soutien&#xa0;! <byte value="xd"/>
<byte value="xd"/>
Cliquez sur OK pour continuer ..</translation>
    </message>
    <message>
        <source>Thank you .. but you don&apos;t have to!<byte value="xd"/>
<byte value="xd"/>
%1 is freeware. Feel free to use and give this program to anyone you know.<byte value="xd"/>
Your donation or feedback would be greatly appreciated. Enjoy...</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Merci .. mais ce n’est pas obligatoire&#xa0;!<byte value="xd"/>
<byte value="xd"/>
%1 est un logiciel gratuit. Utilisez-le librement et donnez-le à qui vous voulez.<byte value="xd"/>
Vos dons ou vos commentaires seront très appréciés. Bonne utilisation...</translation>
    </message>
</context>
<context>
    <name>mAppWriteMark</name>
    <message>
        <source>Saved as %1; no program is set up to show it.</source>
        <translation>Enregistré sous %1&#xa0;; aucun programme n’est configuré pour l’afficher.</translation>
    </message>
    <message>
        <source>Saved as %1.

No program is set up to show it.</source>
        <translation>Enregistré sous %1.

Aucun programme n’est configuré pour l’afficher.</translation>
    </message>
    <message>
        <source>System Information</source>
        <extracomment>the heading of the report&apos;s summary of the computer</extracomment>
        <translation>Informations système</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>the heading of the report&apos;s list of results</extracomment>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Generated by %1 %2 on %3</source>
        <extracomment>the report&apos;s last line: the program&apos;s name, its version, then the date and time</extracomment>
        <translation>Généré par %1 %2 le %3</translation>
    </message>
    <message>
        <source>Text Documents (*.txt)</source>
        <extracomment>a choice of the Export dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>Documents texte (*.txt)</translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>the title of the dialog that exports the result</extracomment>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>%1 is the result file shown; the report is not written over it.</source>
        <translation>%1 est le fichier de résultats affiché&#xa0;; le rapport ne l’écrase pas.</translation>
    </message>
    <message>
        <source>The report could not be written to %1: %2</source>
        <translation>Impossible d’écrire le rapport dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>3DMark Result Files (*.3dr)</source>
        <extracomment>the file type of the Save As dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>Fichiers de résultats 3DMark (*.3dr)</translation>
    </message>
    <message>
        <source>PCMark Result Files (*.pcr)</source>
        <extracomment>the file type of the Save As dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>Fichiers de résultats PCMark (*.pcr)</translation>
    </message>
    <message>
        <source>3DMark Result Files (*.3dmark-result)</source>
        <extracomment>the file type of the Save As dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>Fichiers de résultats 3DMark (*.3dmark-result)</translation>
    </message>
    <message>
        <source>3DMark 11 Result Files (*.3dmark-11-result)</source>
        <extracomment>the file type of the Save As dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>Fichiers de résultats 3DMark 11 (*.3dmark-11-result)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
</context>
<context>
    <name>mErrorAPI</name>
    <message>
        <source>Unknown error.</source>
        <translation>Erreur inconnue.</translation>
    </message>
</context>
<context>
    <name>mFileAssociate</name>
    <message>
        <source>Unable to create association: %1</source>
        <translation>Impossible de créer l’association&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unable to remove association: %1</source>
        <translation>Impossible de supprimer l’association&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unable to create association: %1<byte value="xd"/>
Try to run %2 as administrator.</source>
        <extracomment>%1 is the system&apos;s reason, which ends with a line break; %2 is the program&apos;s name</extracomment>
        <translation>Impossible de créer l’association&#xa0;: %1<byte value="xd"/>
Essayez d’exécuter %2 en tant qu’administrateur.</translation>
    </message>
    <message>
        <source>Unable to remove association: %1<byte value="xd"/>
Try to run %2 as administrator.</source>
        <extracomment>%1 is the system&apos;s reason, which ends with a line break; %2 is the program&apos;s name</extracomment>
        <translation>Impossible de supprimer l’association&#xa0;: %1<byte value="xd"/>
Essayez d’exécuter %2 en tant qu’administrateur.</translation>
    </message>
    <message>
        <source>Nothing was changed: the request for administrator rights was cancelled.</source>
        <translation>Rien n’a été modifié&#xa0;: la demande de droits d’administrateur a été annulée.</translation>
    </message>
    <message>
        <source>Nothing was changed: administrator rights were not given.</source>
        <translation>Rien n’a été modifié&#xa0;: les droits d’administrateur n’ont pas été accordés.</translation>
    </message>
    <message>
        <source>The run with administrator rights failed (exit status %1).</source>
        <translation>L’exécution avec les droits d’administrateur a échoué (code de sortie %1).</translation>
    </message>
    <message>
        <source>3DMark result file</source>
        <translation>Fichier de résultats 3DMark</translation>
    </message>
    <message>
        <source>PCMark result file</source>
        <translation>Fichier de résultats PCMark</translation>
    </message>
    <message>
        <source>3DMark result file (current versions)</source>
        <translation>Fichier de résultats 3DMark (versions actuelles)</translation>
    </message>
    <message>
        <source>3DMark 11 result file</source>
        <translation>Fichier de résultats 3DMark 11</translation>
    </message>
</context>
<context>
    <name>mHTMLHelp</name>
    <message>
        <source>Unable to initialize the help system.<byte value="xd"/>
<byte value="xd"/>
To display HTML Help, your computer must have both HTML Help components and Microsoft Internet Explorer layout engine components installed.</source>
        <translation>Impossible d’initialiser le système d’aide.<byte value="xd"/>
<byte value="xd"/>
Pour afficher l’aide HTML, les composants de l’aide HTML et les composants du moteur de rendu de Microsoft Internet Explorer doivent être installés sur votre ordinateur.</translation>
    </message>
</context>
<context>
    <name>mShellObj</name>
    <message>
        <source>No program is set up to open %1.</source>
        <translation>Aucun programme n’est configuré pour ouvrir %1.</translation>
    </message>
    <message>
        <source>This needs administrator rights, and pkexec, the program that asks for them, is not installed.</source>
        <translation>Cette opération nécessite des droits d’administrateur, et pkexec, le programme qui les demande, n’est pas installé.</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2</source>
        <translation>Impossible de copier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is the file itself; a file cannot be copied onto itself.</source>
        <translation>%1 est le fichier lui-même&#xa0;; un fichier ne peut pas être copié sur lui-même.</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 existe déjà.<byte value="xd"/>
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Copying ...</source>
        <extracomment>the title of the progress of a file&apos;s copy</extracomment>
        <translation>Copie en cours ...</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2: %3</source>
        <translation>Impossible de copier %1 vers %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>mSystemFolder</name>
    <message>
        <source>The temporary folder %1 cannot be used: %2.</source>
        <extracomment>%2 is the system&apos;s reason</extracomment>
        <translation>Impossible d’utiliser le dossier temporaire %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used: it is not a folder.</source>
        <translation>Impossible d’utiliser le dossier temporaire %1&#xa0;: ce n’est pas un dossier.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used: it belongs to another user.</source>
        <translation>Impossible d’utiliser le dossier temporaire %1&#xa0;: il appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used: others may use it too.</source>
        <translation>Impossible d’utiliser le dossier temporaire %1&#xa0;: d’autres peuvent aussi l’utiliser.</translation>
    </message>
</context>
</TS>
