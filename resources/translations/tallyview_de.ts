<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <translation>Schaltflächen &amp;hinzufügen oder entfernen</translation>
    </message>
    <message>
        <source>CommandBar Name</source>
        <extracomment>stands for the name of a toolbar</extracomment>
        <translation>Name der Symbolleiste</translation>
    </message>
    <message>
        <source>&amp;Customise…</source>
        <translation>&amp;Anpassen…</translation>
    </message>
    <message>
        <source>&amp;Reset Toolbar</source>
        <translation>Symbolleiste &amp;zurücksetzen</translation>
    </message>
</context>
<context>
    <name>CompareOutput</name>
    <message>
        <source>Not compared: %1</source>
        <extracomment>%1 is a file&apos;s name and why it could not be read</extracomment>
        <translation>Nicht verglichen: %1</translation>
    </message>
    <message>
        <source>%1 (%2 runs)</source>
        <extracomment>a column of runs averaged: its title, then how many runs it holds (always two or more)</extracomment>
        <translation>%1 (%2 Durchläufe)</translation>
    </message>
    <message>
        <source>the baseline; the differences are in percent of it, those of temperatures in degrees.</source>
        <extracomment>the note under the table, after the &quot;*&quot; that marks the column the others are compared with</extracomment>
        <translation>die Referenz; Abweichungen in Prozent davon, bei Temperaturen in Grad.</translation>
    </message>
</context>
<context>
    <name>DesktopFiles</name>
    <message>
        <source>Benchmark Result Viewer</source>
        <translation>Betrachter für Benchmark-Ergebnisse</translation>
    </message>
    <message>
        <source>View 3DMark and PCMark result files</source>
        <translation>3DMark- und PCMark-Ergebnisdateien anzeigen</translation>
    </message>
    <message>
        <source>benchmark;3DMark;PCMark;results;report;</source>
        <extracomment>search words of the desktop&apos;s menu, each ending in a semicolon; keep 3DMark and PCMark</extracomment>
        <translation>Benchmark;3DMark;PCMark;Ergebnisse;Bericht;Leistungstest;</translation>
    </message>
    <message>
        <source>Tallyview opens the result files that the benchmark programs 3DMark and PCMark save, from the .3dr and .pcr files of the 2003 to 2006 generations to the .3dmark-result and .3dmark-11-result files of today, and shows the machine&apos;s system summary and every score and test result in one window.</source>
        <translation>Tallyview öffnet die Ergebnisdateien, die die Benchmark-Programme 3DMark und PCMark speichern – von den .3dr- und .pcr-Dateien der Generationen 2003 bis 2006 bis hin zu den heutigen .3dmark-result- und .3dmark-11-result-Dateien –, und zeigt die Systemübersicht des Rechners sowie jede Punktzahl und jedes Testergebnis in einem einzigen Fenster.</translation>
    </message>
    <message>
        <source>It exports the results as a fixed-column text report, as CSV for spreadsheets or as JSON for scripts, prints the report, saves copies of result files and comes with a help file. The tool tallyview-report does the same without a window, for any number of files at once.</source>
        <translation>Das Programm exportiert die Ergebnisse als Textbericht mit festen Spalten, als CSV für Tabellenkalkulationen oder als JSON für Skripte, druckt den Bericht, speichert Kopien von Ergebnisdateien und bringt eine Hilfedatei mit. Das Werkzeug tallyview-report erledigt dasselbe ohne Fenster, für beliebig viele Dateien auf einmal.</translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>System Model</source>
        <translation>Systemmodell</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Prozessor</translation>
    </message>
    <message>
        <source>Physical Memory</source>
        <translation>Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>Grafikkarte</translation>
    </message>
    <message>
        <source>Video Memory</source>
        <translation>Grafikspeicher</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
</context>
<context>
    <name>FreedesktopAssociations</name>
    <message>
        <source>%1 is a link to %2, which does not exist; nothing was changed.</source>
        <translation>%1 ist eine Verknüpfung auf %2, das nicht existiert; es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>%1 Help</source>
        <extracomment>the window title: the program&apos;s name, then &quot;Help&quot;</extracomment>
        <translation>%1-Hilfe</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>a tab of the help window: the table of contents</extracomment>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Type the keyword to find</source>
        <translation>Gesuchtes Stichwort eingeben</translation>
    </message>
    <message>
        <source>Index</source>
        <extracomment>a tab of the help window: the keywords of the help file, A to Z</extracomment>
        <translation>Index</translation>
    </message>
    <message>
        <source>Type the words to search for</source>
        <translation>Suchbegriffe eingeben</translation>
    </message>
    <message>
        <source>List Topics</source>
        <translation>Themen auflisten</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>a tab of the help window: a search of the pages&apos; words (a noun)</extracomment>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; cannot be opened.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Hilfedatei &lt;b&gt;%1&lt;/b&gt; kann nicht geöffnet werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No topics found.</source>
        <translation>Keine Themen gefunden.</translation>
    </message>
</context>
<context>
    <name>LibraryIndexer</name>
    <message>
        <source>, %1 renamed or moved</source>
        <extracomment>added to the summary of reading the library&apos;s folders, its separator first</extracomment>
        <translation>, %1 umbenannt oder verschoben</translation>
    </message>
    <message>
        <source>, %1 gone</source>
        <extracomment>added to the summary of reading the library&apos;s folders, its separator first: runs whose files went</extracomment>
        <translation>, %1 entfernt</translation>
    </message>
    <message>
        <source>; %1 could not be read</source>
        <extracomment>added to the summary of reading the library&apos;s folders, its separator first: files that could not be read</extracomment>
        <translation>; %1 nicht lesbar</translation>
    </message>
    <message>
        <source>; stopped</source>
        <extracomment>ends the summary of reading the library&apos;s folders when the user stopped it, its separator first</extracomment>
        <translation>; abgebrochen</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s): %1 read, %2 unchanged</source>
        <extracomment>the summary of reading the library&apos;s folders: files found, then how many of them were read or unchanged</extracomment>
        <translation>
            <numerusform>%n Datei: %1 gelesen, %2 unverändert</numerusform>
            <numerusform>%n Dateien: %1 gelesen, %2 unverändert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n folder(s) could not be listed</source>
        <extracomment>added to the summary of reading the library&apos;s folders, its separator first</extracomment>
        <translation>
            <numerusform>; %n Ordner nicht auflistbar</numerusform>
            <numerusform>; %n Ordner nicht auflistbar</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryModel</name>
    <message>
        <source>Date</source>
        <extracomment>a column of the runs table: when the run was made</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <extracomment>a column of the runs table: the benchmark that was run</extracomment>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Preset</source>
        <extracomment>a column of the runs table: the benchmark&apos;s settings (Performance, Extreme)</extracomment>
        <translation>Voreinstellung</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>a column of the runs table: the run&apos;s score</extracomment>
        <translation>Punktzahl</translation>
    </message>
    <message>
        <source>Graphics card</source>
        <extracomment>a column of the runs table: the graphics card</extracomment>
        <translation>Grafikkarte</translation>
    </message>
    <message>
        <source>Driver</source>
        <extracomment>a column of the runs table: the graphics driver&apos;s version</extracomment>
        <translation>Treiber</translation>
    </message>
    <message>
        <source>Processor</source>
        <extracomment>a column of the runs table: the processor</extracomment>
        <translation>Prozessor</translation>
    </message>
    <message>
        <source>Memory</source>
        <extracomment>a column of the runs table: the computer&apos;s memory</extracomment>
        <translation>Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Operating system</source>
        <extracomment>a column of the runs table: the operating system</extracomment>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>a column of the runs table: the result file&apos;s name</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Folder</source>
        <extracomment>a column of the runs table: the folder the result file is in</extracomment>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>(no benchmark)</source>
        <extracomment>the group of the runs whose file names no benchmark</extracomment>
        <translation>(kein Benchmark)</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %Ln runs</source>
        <extracomment>a group&apos;s row: the benchmark, then how many runs it holds</extracomment>
        <translation>
            <numerusform>%1 — %Ln Durchlauf</numerusform>
            <numerusform>%1 — %Ln Durchläufe</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryQuery</name>
    <message>
        <source>%1: wants a value (%1:...)</source>
        <extracomment>a search&apos;s field with nothing after its colon; %1 is the field&apos;s name as typed, never translated</extracomment>
        <translation>%1: erwartet einen Wert (%1:...)</translation>
    </message>
    <message>
        <source>score: wants a number, with &lt; &gt; &lt;= &gt;= before it if you like (score:&gt;12000)</source>
        <extracomment>keep &quot;score:&quot; as it is: the search knows the field by that name</extracomment>
        <translation>score: erwartet eine Zahl, wahlweise mit &lt; &gt; &lt;= &gt;= davor (score:&gt;12000)</translation>
    </message>
    <message>
        <source>%1: wants a date (%1:2025-01-01)</source>
        <extracomment>%1 is the field&apos;s name as typed (&quot;after&quot; or &quot;before&quot;), never translated</extracomment>
        <translation>%1: erwartet ein Datum (%1:2025-01-01)</translation>
    </message>
</context>
<context>
    <name>LibraryStore</name>
    <message>
        <source>The folder of %1 cannot be made.</source>
        <translation>Der Ordner für %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The library %1 cannot be opened: %2</source>
        <translation>Die Bibliothek %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The library %1 is not a library of Tallyview.</source>
        <translation>Die Bibliothek %1 ist keine Tallyview-Bibliothek.</translation>
    </message>
    <message>
        <source>The library %1 is made by a newer Tallyview (version %2).</source>
        <extracomment>%2 is the version of the program that made the library</extracomment>
        <translation>Die Bibliothek %1 stammt von einer neueren Tallyview-Version (%2).</translation>
    </message>
    <message>
        <source>The library %1 is damaged (%2).</source>
        <extracomment>%2 is what the check of the database found</extracomment>
        <translation>Die Bibliothek %1 ist beschädigt (%2).</translation>
    </message>
    <message>
        <source>The library %1 is not a library of Tallyview, and it cannot be moved aside.</source>
        <translation>Die Bibliothek %1 ist keine Tallyview-Bibliothek und kann nicht beiseitegelegt werden.</translation>
    </message>
    <message>
        <source>The library %1 is made by a newer Tallyview (version %2), and it cannot be moved aside.</source>
        <extracomment>%2 is the version of the program that made the library</extracomment>
        <translation>Die Bibliothek %1 stammt von einer neueren Tallyview-Version (%2) und kann nicht beiseitegelegt werden.</translation>
    </message>
    <message>
        <source>The library %1 is damaged (%2), and it cannot be moved aside.</source>
        <extracomment>%2 is what the check of the database found</extracomment>
        <translation>Die Bibliothek %1 ist beschädigt (%2) und kann nicht beiseitegelegt werden.</translation>
    </message>
    <message>
        <source>The library %1 was not a library of Tallyview; it was moved to %2 and a new one was made.</source>
        <extracomment>%2 is where the file was moved</extracomment>
        <translation>Die Bibliothek %1 war keine Tallyview-Bibliothek; sie wurde nach %2 verschoben und eine neue wurde angelegt.</translation>
    </message>
    <message>
        <source>The library %1 was made by a newer Tallyview (version %2); it was moved to %3 and a new one was made.</source>
        <extracomment>%2 is the version of the program that made the library, %3 where the file was moved</extracomment>
        <translation>Die Bibliothek %1 stammte von einer neueren Tallyview-Version (%2); sie wurde nach %3 verschoben und eine neue wurde angelegt.</translation>
    </message>
    <message>
        <source>The library %1 was damaged (%2); it was moved to %3 and a new one was made.</source>
        <extracomment>%2 is what the check of the database found, %3 where the file was moved</extracomment>
        <translation>Die Bibliothek %1 war beschädigt (%2); sie wurde nach %3 verschoben und eine neue wurde angelegt.</translation>
    </message>
    <message>
        <source>The library %1 cannot be made.</source>
        <translation>Die Bibliothek %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>A value&apos;s name was not kept.</source>
        <translation>Der Name eines Werts wurde nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>Monitoring</name>
    <message>
        <source>FPS avg</source>
        <translation>FPS Mittel</translation>
    </message>
    <message>
        <source>FPS min</source>
        <translation>FPS Min.</translation>
    </message>
    <message>
        <source>FPS max</source>
        <translation>FPS Max.</translation>
    </message>
    <message>
        <source>GPU MHz avg</source>
        <translation>GPU MHz Mittel</translation>
    </message>
    <message>
        <source>GPU load % avg</source>
        <translation>GPU-Last % Mittel</translation>
    </message>
    <message>
        <source>CPU MHz avg</source>
        <translation>CPU MHz Mittel</translation>
    </message>
    <message>
        <source>CPU load % avg</source>
        <translation>CPU-Last % Mittel</translation>
    </message>
    <message>
        <source>GPU °C avg</source>
        <translation>GPU °C Mittel</translation>
    </message>
    <message>
        <source>GPU °C max</source>
        <translation>GPU °C Max.</translation>
    </message>
    <message>
        <source>CPU °C max</source>
        <translation>CPU °C Max.</translation>
    </message>
</context>
<context>
    <name>MonitoringCharts</name>
    <message>
        <source>value</source>
        <extracomment>the title of a chart&apos;s value axis when its series have no unit</extracomment>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>MonitoringOutput</name>
    <message>
        <source>loop %1: score %2 (%3 FPS measured)</source>
        <extracomment>one loop of a stress test: its number, its score, then the frame rate measured in it</extracomment>
        <translation>Schleife %1: Punktzahl %2 (%3 FPS gemessen)</translation>
    </message>
    <message>
        <source>loop %1: score %2</source>
        <extracomment>one loop of a stress test: its number, then its score</extracomment>
        <translation>Schleife %1: Punktzahl %2</translation>
    </message>
    <message>
        <source>loop %1: %2 FPS measured</source>
        <extracomment>one loop of a stress test: its number, then the frame rate measured in it</extracomment>
        <translation>Schleife %1: %2 FPS gemessen</translation>
    </message>
    <message>
        <source>loop %1: </source>
        <extracomment>one loop of a stress test of which nothing is known but its number</extracomment>
        <translation>Schleife %1: </translation>
    </message>
    <message>
        <source>Stress test: best %1, worst %2, frame rate stability %3 %</source>
        <extracomment>%1 and %2: the best and the worst loop (&quot;loop 3: score 3,660&quot;); %3 the stability in percent</extracomment>
        <translation>Stresstest: beste %1, schlechteste %2, Bildratenstabilität %3 %</translation>
    </message>
    <message>
        <source>Stress test: best %1, worst %2, frame rate stability %3 %, GPU temperature %4 °C higher in the last loop</source>
        <extracomment>%1 and %2: the best and the worst loop (&quot;loop 3: score 3,660&quot;); %3 the stability; %4 the temperature&apos;s rise</extracomment>
        <translation>Stresstest: beste %1, schlechteste %2, Bildratenstabilität %3 %, GPU-Temperatur in der letzten Schleife %4 °C höher</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>The report cannot be read back: %1</source>
        <translation>Der Bericht kann nicht zurückgelesen werden: %1</translation>
    </message>
    <message>
        <source>The printer %1 cannot be used.</source>
        <translation>Der Drucker %1 kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>No printer is installed or available.</source>
        <translation>Es ist kein Drucker installiert oder verfügbar.</translation>
    </message>
    <message>
        <source>This will print the mark result on %1</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>Das Ergebnis wird auf %1 gedruckt</translation>
    </message>
    <message>
        <source>No temporary file can be made for the report.</source>
        <translation>Für den Bericht kann keine temporäre Datei angelegt werden.</translation>
    </message>
    <message>
        <source>Mark result</source>
        <extracomment>the name of the print job, as the printer&apos;s queue lists it</extracomment>
        <translation>Ergebnis</translation>
    </message>
</context>
<context>
    <name>ReadMessages</name>
    <message>
        <source>The file is damaged or incomplete (the ZIP archive ends early).</source>
        <translation>Die Datei ist beschädigt oder unvollständig (das ZIP-Archiv endet vorzeitig).</translation>
    </message>
    <message>
        <source>The file is not a ZIP archive.</source>
        <translation>Die Datei ist kein ZIP-Archiv.</translation>
    </message>
    <message>
        <source>The archive is damaged: entry %1: %2.</source>
        <translation>Das Archiv ist beschädigt: Eintrag %1: %2.</translation>
    </message>
    <message>
        <source>The archive is damaged: %1: %2.</source>
        <translation>Das Archiv ist beschädigt: %1: %2.</translation>
    </message>
    <message>
        <source>The archive is damaged: %1.</source>
        <translation>Das Archiv ist beschädigt: %1.</translation>
    </message>
    <message>
        <source>The archive holds %1 entries, more than the %2 a result file may have.</source>
        <translation>Das Archiv enthält %1 Einträge, mehr als die %2, die eine Ergebnisdatei haben darf.</translation>
    </message>
    <message>
        <source>%1 would unpack to %2 MB, more than the %3 MB an XML document of a result file may have.</source>
        <translation>%1 wäre entpackt %2 MB groß, mehr als die %3 MB, die ein XML-Dokument einer Ergebnisdatei haben darf.</translation>
    </message>
    <message>
        <source>%1 would unpack to %2 MB, more than the %3 MB a member of a result file may have.</source>
        <translation>%1 wäre entpackt %2 MB groß, mehr als die %3 MB, die ein Bestandteil einer Ergebnisdatei haben darf.</translation>
    </message>
    <message>
        <source>%1 would unpack to %2 MB, more than the %3 MB it may have in a result file.</source>
        <translation>%1 wäre entpackt %2 MB groß, mehr als die in einer Ergebnisdatei zulässigen %3 MB.</translation>
    </message>
    <message>
        <source>The archive would unpack to %1 MB, more than the %2 MB a result file may have.</source>
        <translation>Das Archiv wäre entpackt %1 MB groß, mehr als die %2 MB, die eine Ergebnisdatei haben darf.</translation>
    </message>
    <message>
        <source>The archive would unpack to more than a result file may: %1 is %2 MB.</source>
        <translation>Das Archiv wäre entpackt größer, als eine Ergebnisdatei sein darf: %1 ist %2 MB groß.</translation>
    </message>
    <message>
        <source>%1 is not in the archive.</source>
        <translation>%1 ist nicht im Archiv enthalten.</translation>
    </message>
    <message>
        <source>%1 is encrypted with a password.</source>
        <translation>%1 ist mit einem Passwort verschlüsselt.</translation>
    </message>
    <message>
        <source>The archive holds none of the documents of a result file (%1).</source>
        <translation>Das Archiv enthält keines der Dokumente einer Ergebnisdatei (%1).</translation>
    </message>
    <message>
        <source>Result.xml is missing.</source>
        <translation>Result.xml fehlt.</translation>
    </message>
    <message>
        <source>The entry point %1 is missing in %2.</source>
        <translation>Der Einsprungpunkt %1 fehlt in %2.</translation>
    </message>
    <message>
        <source>The file is not well-formed XML.</source>
        <translation>Die Datei ist kein wohlgeformtes XML.</translation>
    </message>
    <message>
        <source>The file is not an exported result: its root element is &quot;%1&quot;.</source>
        <translation>Die Datei ist kein exportiertes Ergebnis: Das Stammelement ist „%1“.</translation>
    </message>
    <message>
        <source>%1 is %2 MB, more than the %3 MB an XML document of a result file may have.</source>
        <translation>%1 ist %2 MB groß, mehr als die %3 MB, die ein XML-Dokument einer Ergebnisdatei haben darf.</translation>
    </message>
    <message>
        <source>There is not enough memory to read %1.</source>
        <translation>Nicht genügend Arbeitsspeicher, um %1 zu lesen.</translation>
    </message>
    <message>
        <source>%1 declares entities that expand far beyond the document&apos;s own size; it is not read.</source>
        <translation>%1 deklariert Entitäten, die weit über die Größe des Dokuments selbst hinaus anwachsen; das Dokument wird nicht gelesen.</translation>
    </message>
    <message>
        <source>%1 has no attribute &quot;%2&quot;.</source>
        <translation>%1 hat kein Attribut „%2“.</translation>
    </message>
    <message>
        <source>%1 has fewer than %2 child nodes.</source>
        <translation>%1 hat weniger als %2 untergeordnete Knoten.</translation>
    </message>
    <message>
        <source>%1 has no parent.</source>
        <translation>%1 hat keinen übergeordneten Knoten.</translation>
    </message>
    <message>
        <source>The document has no element %1.</source>
        <translation>Das Dokument enthält kein Element %1.</translation>
    </message>
    <message>
        <source>A node that is not there was used.</source>
        <translation>Ein nicht vorhandener Knoten wurde verwendet.</translation>
    </message>
    <message>
        <source>The element %1</source>
        <extracomment>the subject of a message about an XML document: an element&apos;s name follows</extracomment>
        <translation>Das Element %1</translation>
    </message>
    <message>
        <source>The document</source>
        <translation>Das Dokument</translation>
    </message>
    <message>
        <source>A node without a name</source>
        <translation>Ein Knoten ohne Namen</translation>
    </message>
    <message>
        <source>A number is too large (overflow).</source>
        <translation>Eine Zahl ist zu groß (Überlauf).</translation>
    </message>
    <message>
        <source>A value divides by zero (zero to a negative power).</source>
        <translation>Ein Wert führt zu einer Division durch null (null hoch einen negativen Exponenten).</translation>
    </message>
    <message>
        <source>A value is not a real number (a negative base with a fractional exponent).</source>
        <translation>Ein Wert ist keine reelle Zahl (negative Basis mit gebrochenem Exponenten).</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Nicht genügend Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>Unable to open it.</source>
        <translation>Die Datei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Result.xml holds no results.</source>
        <translation>Result.xml enthält keine Ergebnisse.</translation>
    </message>
    <message>
        <source>Result.xml is missing: no results shown</source>
        <translation>Result.xml fehlt: keine Ergebnisse angezeigt</translation>
    </message>
    <message>
        <source>Result.xml is not well-formed: no results shown</source>
        <translation>Result.xml ist nicht wohlgeformt: keine Ergebnisse angezeigt</translation>
    </message>
    <message>
        <source>%1 is not well-formed: %2</source>
        <extracomment>%1 a document of the file, %2 what is not shown for it (&quot;no system information shown&quot;)</extracomment>
        <translation>%1 ist nicht wohlgeformt: %2</translation>
    </message>
    <message>
        <source>no system information shown</source>
        <translation>keine Systeminformationen angezeigt</translation>
    </message>
    <message>
        <source>no run information shown</source>
        <translation>keine Informationen zum Durchlauf angezeigt</translation>
    </message>
    <message>
        <source>Read as a %1 result file, as what it holds says; its name says %2.</source>
        <extracomment>%1 and %2: kinds of result files (&quot;current 3DMark&quot;, &quot;3DMark 11&quot;, &quot;no kind&quot;)</extracomment>
        <translation>Als Ergebnisdatei der Art „%1“ gelesen, wie ihr Inhalt angibt; Art laut Dateiname: „%2“.</translation>
    </message>
    <message>
        <source>current 3DMark</source>
        <extracomment>a kind of result file: the newer 3DMark&apos;s</extracomment>
        <translation>aktuelles 3DMark</translation>
    </message>
    <message>
        <source>exported</source>
        <extracomment>a kind of result file: the results the benchmark&apos;s command line exports as XML</extracomment>
        <translation>exportiert</translation>
    </message>
    <message>
        <source>no kind</source>
        <extracomment>a file whose name is of no kind of result file</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <source>Only current 3DMark result files (.3dmark-result) hold monitoring data.</source>
        <translation>Nur aktuelle 3DMark-Ergebnisdateien (.3dmark-result) enthalten Überwachungsdaten.</translation>
    </message>
    <message>
        <source>There is not enough memory to read the monitoring data.</source>
        <translation>Nicht genügend Arbeitsspeicher, um die Überwachungsdaten zu lesen.</translation>
    </message>
    <message>
        <source>Monitoring.csv has %1 columns, more than the %2 a run may record; not read.</source>
        <translation>Monitoring.csv hat %1 Spalten, mehr als die %2, die ein Durchlauf aufzeichnen kann; wird nicht gelesen.</translation>
    </message>
    <message>
        <source>Monitoring.csv holds more than %1 values; not read.</source>
        <translation>Monitoring.csv enthält mehr als %1 Werte; wird nicht gelesen.</translation>
    </message>
    <message>
        <source>Monitoring.csv has no time column (BM/RunTimeSeconds:E).</source>
        <translation>Monitoring.csv hat keine Zeitspalte (BM/RunTimeSeconds:E).</translation>
    </message>
    <message>
        <source>The file has no monitoring data (Monitoring.csv).</source>
        <translation>Die Datei enthält keine Überwachungsdaten (Monitoring.csv).</translation>
    </message>
    <message>
        <source>Monitoring.csv is empty.</source>
        <translation>Monitoring.csv ist leer.</translation>
    </message>
    <message>
        <source>Monitoring.csv marks %1 tests, more than the %2 a run may have; not read.</source>
        <translation>Monitoring.csv weist %1 Tests aus, mehr als die %2, die ein Durchlauf haben kann; wird nicht gelesen.</translation>
    </message>
    <message>
        <source>Monitoring.csv holds no samples.</source>
        <translation>Monitoring.csv enthält keine Messwerte.</translation>
    </message>
    <message>
        <source>Not found at its path since %1.</source>
        <extracomment>why a run of the library is greyed: %1 is the date and time its file was missed</extracomment>
        <translation>Seit %1 nicht mehr am gespeicherten Pfad gefunden.</translation>
    </message>
</context>
<context>
    <name>Regressions</name>
    <message>
        <source>%1 against the last %2 runs of this benchmark</source>
        <extracomment>why a run is marked: its score&apos;s difference to the earlier runs&apos;, then how many runs that is</extracomment>
        <translation>%1 gegenüber den letzten %2 Durchläufen dieses Benchmarks</translation>
    </message>
    <message>
        <source>%1 against the last %2 runs of this benchmark on this %3</source>
        <extracomment>why a run is marked: its score&apos;s difference, how many runs, then the graphics card</extracomment>
        <translation>%1 gegenüber den letzten %2 Durchläufen dieses Benchmarks auf dieser %3</translation>
    </message>
    <message>
        <source>%1 against the last %2 runs of %3</source>
        <extracomment>why a run is marked: its score&apos;s difference, how many runs, then the benchmark</extracomment>
        <translation>%1 gegenüber den letzten %2 Durchläufen von %3</translation>
    </message>
    <message>
        <source>%1 against the last %2 runs of %3 on this %4</source>
        <extracomment>why a run is marked: its score&apos;s difference, how many runs, the benchmark, then the card</extracomment>
        <translation>%1 gegenüber den letzten %2 Durchläufen von %3 auf dieser %4</translation>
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
        <translation>Die PDF-Datei konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>System Information</source>
        <extracomment>the heading of the summary of the computer</extracomment>
        <translation>Systeminformationen</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>the heading of the list of results</extracomment>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Monitoring (measured during the run, not the tests&apos; results)</source>
        <translation>Überwachung (während des Durchlaufs gemessen, keine Testergebnisse)</translation>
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
        <translation>Grafik-Punktzahl</translation>
    </message>
    <message>
        <source>CPU score</source>
        <translation>CPU-Punktzahl</translation>
    </message>
    <message>
        <source>Physics score</source>
        <translation>Physik-Punktzahl</translation>
    </message>
    <message>
        <source>Combined score</source>
        <translation>Kombinierte Punktzahl</translation>
    </message>
    <message>
        <source>Storage score</source>
        <translation>Datenträger-Punktzahl</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punktzahl</translation>
    </message>
    <message>
        <source>Frame rate stability</source>
        <translation>Bildratenstabilität</translation>
    </message>
    <message>
        <source>Best loop score</source>
        <translation>Punktzahl der besten Schleife</translation>
    </message>
    <message>
        <source>Worst loop score</source>
        <translation>Punktzahl der schlechtesten Schleife</translation>
    </message>
    <message>
        <source>Stress test result</source>
        <translation>Stresstest-Ergebnis</translation>
    </message>
    <message>
        <source>Loops done</source>
        <translation>Absolvierte Schleifen</translation>
    </message>
    <message>
        <source>Average frame rate</source>
        <translation>Mittlere Bildrate</translation>
    </message>
    <message>
        <source>Average bandwidth</source>
        <translation>Mittlere Bandbreite</translation>
    </message>
    <message>
        <source>Average access time</source>
        <translation>Mittlere Zugriffszeit</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>Frame rate, loop average</source>
        <translation>Bildrate, Mittel je Schleife</translation>
    </message>
    <message>
        <source>CPU load</source>
        <translation>CPU-Last</translation>
    </message>
    <message>
        <source>CPU utility</source>
        <translation>CPU-Auslastung</translation>
    </message>
    <message>
        <source>CPU power (as reported)</source>
        <translation>CPU-Leistungsaufnahme (gemeldet)</translation>
    </message>
    <message>
        <source>CPU clock (average)</source>
        <translation>CPU-Takt (Mittel)</translation>
    </message>
    <message>
        <source>CPU temperature (highest)</source>
        <translation>CPU-Temperatur (höchste)</translation>
    </message>
    <message>
        <source>GPU clock</source>
        <translation>GPU-Takt</translation>
    </message>
    <message>
        <source>GPU temperature</source>
        <translation>GPU-Temperatur</translation>
    </message>
    <message>
        <source>GPU load</source>
        <translation>GPU-Last</translation>
    </message>
    <message>
        <source>Memory clock</source>
        <translation>Speichertakt</translation>
    </message>
    <message>
        <source>Fan speed</source>
        <translation>Lüfterdrehzahl</translation>
    </message>
    <message>
        <source>Video memory used</source>
        <translation>Belegter Grafikspeicher</translation>
    </message>
    <message>
        <source>System memory used</source>
        <translation>Belegter Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Prozessor</translation>
    </message>
    <message>
        <source>Stress test</source>
        <translation>Stresstest</translation>
    </message>
    <message>
        <source>GPU temperature rise</source>
        <translation>GPU-Temperaturanstieg</translation>
    </message>
    <message>
        <source>Frame rate, average</source>
        <translation>Bildrate, Mittel</translation>
    </message>
    <message>
        <source>Frame rate, minimum</source>
        <translation>Bildrate, Minimum</translation>
    </message>
    <message>
        <source>Frame rate, maximum</source>
        <translation>Bildrate, Maximum</translation>
    </message>
    <message>
        <source>GPU temperature, average</source>
        <translation>GPU-Temperatur, Mittel</translation>
    </message>
    <message>
        <source>GPU temperature, maximum</source>
        <translation>GPU-Temperatur, Maximum</translation>
    </message>
    <message>
        <source>GPU clock, average</source>
        <translation>GPU-Takt, Mittel</translation>
    </message>
    <message>
        <source>GPU load, average</source>
        <translation>GPU-Last, Mittel</translation>
    </message>
    <message>
        <source>CPU temperature, maximum</source>
        <translation>CPU-Temperatur, Maximum</translation>
    </message>
    <message>
        <source>CPU clock, average</source>
        <translation>CPU-Takt, Mittel</translation>
    </message>
    <message>
        <source>CPU load, average</source>
        <translation>CPU-Last, Mittel</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bandbreite</translation>
    </message>
    <message>
        <source>Access time</source>
        <translation>Zugriffszeit</translation>
    </message>
    <message>
        <source>average</source>
        <extracomment>a column of access times, under &quot;Access time&quot;</extracomment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>50th percentile</source>
        <translation>50. Perzentil</translation>
    </message>
    <message>
        <source>90th percentile</source>
        <translation>90. Perzentil</translation>
    </message>
    <message>
        <source>95th percentile</source>
        <translation>95. Perzentil</translation>
    </message>
    <message>
        <source>99th percentile</source>
        <translation>99. Perzentil</translation>
    </message>
    <message>
        <source>99.99th percentile</source>
        <translation>99,99. Perzentil</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Mainboard and BIOS</source>
        <translation>Mainboard und BIOS</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Laufwerke</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>the section of the system details about the benchmark&apos;s run</extracomment>
        <translation>Durchlauf</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Code name</source>
        <translation>Codename</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Sockel</translation>
    </message>
    <message>
        <source>Cores and threads</source>
        <translation>Kerne und Threads</translation>
    </message>
    <message>
        <source>Highest clock</source>
        <translation>Höchster Takt</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Boost clock</source>
        <translation>Boost-Takt</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Treiber</translation>
    </message>
    <message>
        <source>Driver date</source>
        <translation>Treiberdatum</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>BIOS date</source>
        <translation>BIOS-Datum</translation>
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
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Takt</translation>
    </message>
    <message>
        <source>Timings</source>
        <translation>Timings</translation>
    </message>
    <message>
        <source>CAS latency</source>
        <translation>CAS-Latenz</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Chipset</source>
        <translation>Chipsatz</translation>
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
        <translation>Architektur</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Edition</translation>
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
        <translation>Datum des Durchlaufs</translation>
    </message>
    <message>
        <source>Graphics driver</source>
        <translation>Grafiktreiber</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Voreinstellung</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Benutzerdefinierte Einstellungen</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Graphics API</source>
        <translation>Grafik-API</translation>
    </message>
    <message>
        <source>V-sync</source>
        <translation>V-sync</translation>
    </message>
    <message>
        <source>Window</source>
        <extracomment>the run setting: windowed, full screen or borderless</extracomment>
        <translation>Fenstermodus</translation>
    </message>
    <message>
        <source>Loops</source>
        <translation>Schleifen</translation>
    </message>
    <message>
        <source>Graphics cards</source>
        <translation>Grafikkarten</translation>
    </message>
    <message>
        <source>Display on the tested card</source>
        <translation>Bildschirm an der getesteten Karte</translation>
    </message>
    <message>
        <source>Failed</source>
        <extracomment>the run setting naming the tests that failed</extracomment>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Validity</source>
        <extracomment>whether the run counts for the online ranking</extracomment>
        <translation>Gültigkeit</translation>
    </message>
    <message>
        <source>%1 - loop %2</source>
        <extracomment>a group of results: the benchmark&apos;s name, then the loop&apos;s number</extracomment>
        <translation>%1 - Schleife %2</translation>
    </message>
    <message>
        <source>%1 score</source>
        <extracomment>a result of CPU Profile: the test (&quot;Max threads&quot;, &quot;8 threads&quot;), then &quot;score&quot;</extracomment>
        <translation>%1: Punktzahl</translation>
    </message>
    <message>
        <source>%1 time</source>
        <extracomment>a result of CPU Profile: the test (&quot;Max threads&quot;, &quot;8 threads&quot;), then &quot;time&quot;</extracomment>
        <translation>%1: Zeit</translation>
    </message>
    <message>
        <source>%1 bandwidth</source>
        <extracomment>a result of the Storage benchmark: the trace (&quot;Overwatch load&quot;), then &quot;bandwidth&quot;</extracomment>
        <translation>%1: Bandbreite</translation>
    </message>
    <message>
        <source>%1 average access time</source>
        <extracomment>a result of the Storage benchmark: the trace (&quot;Overwatch load&quot;), then &quot;average access time&quot;</extracomment>
        <translation>%1: mittlere Zugriffszeit</translation>
    </message>
    <message>
        <source>Monitoring: %1</source>
        <extracomment>a group of the compare window: what monitoring measured in a test or a loop (&quot;Graphics test 1&quot;, &quot;Loop 3&quot;)</extracomment>
        <translation>Überwachung: %1</translation>
    </message>
    <message>
        <source>Core %1 clock</source>
        <extracomment>a monitoring series: the processor core&apos;s number</extracomment>
        <translation>Takt Kern %1</translation>
    </message>
    <message>
        <source>Core %1 temperature</source>
        <extracomment>a monitoring series: the processor core&apos;s number</extracomment>
        <translation>Temperatur Kern %1</translation>
    </message>
    <message>
        <source>%1 temperature</source>
        <extracomment>a monitoring series of a drive: the sensor&apos;s name as the file gives it, then &quot;temperature&quot;</extracomment>
        <translation>%1: Temperatur</translation>
    </message>
    <message>
        <source>Graphics card %1</source>
        <extracomment>a graphics card the file does not name: its number</extracomment>
        <translation>Grafikkarte %1</translation>
    </message>
    <message>
        <source>Drive %1</source>
        <translation>Laufwerk %1</translation>
    </message>
    <message>
        <source>Loop %1</source>
        <extracomment>one loop of a stress test, as a part of the monitoring</extracomment>
        <translation>Schleife %1</translation>
    </message>
    <message>
        <source>Best loop score (loop %1)</source>
        <translation>Punktzahl der besten Schleife (Nr. %1)</translation>
    </message>
    <message>
        <source>Worst loop score (loop %1)</source>
        <translation>Punktzahl der schlechtesten Schleife (Nr. %1)</translation>
    </message>
    <message>
        <source>Best loop (loop %1), measured frame rate</source>
        <translation>Beste Schleife (Nr. %1), gemessene Bildrate</translation>
    </message>
    <message>
        <source>Worst loop (loop %1), measured frame rate</source>
        <translation>Schlechteste Schleife (Nr. %1), gemessene Bildrate</translation>
    </message>
    <message>
        <source>Card %1</source>
        <extracomment>one of several graphics cards of the system details</extracomment>
        <translation>Karte %1</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <extracomment>a line of the system details about one of several graphics cards: its number, then the line (&quot;Driver&quot;)</extracomment>
        <translation>Karte %1: %2</translation>
    </message>
    <message>
        <source>Module %1</source>
        <extracomment>a memory module of the system details</extracomment>
        <translation>Modul %1</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>Bildschirm %1</translation>
    </message>
    <message numerus="yes">
        <source>Highest clock, %n thread(s)</source>
        <extracomment>the processor&apos;s highest clock with this many threads busy</extracomment>
        <translation>
            <numerusform>Höchster Takt, %n Thread</numerusform>
            <numerusform>Höchster Takt, %n Threads</numerusform>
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
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Borderless</source>
        <translation>Randlos</translation>
    </message>
    <message>
        <source>until stopped</source>
        <extracomment>the number of loops of a stress test run until the user stopped it</extracomment>
        <translation>bis zum Abbruch</translation>
    </message>
    <message>
        <source>scores are not comparable with default runs</source>
        <translation>Punktzahlen nicht mit Standarddurchläufen vergleichbar</translation>
    </message>
    <message>
        <source>not recorded in the file</source>
        <translation>nicht in der Datei angegeben</translation>
    </message>
    <message>
        <source>The run</source>
        <extracomment>a failed test of the run, when the run as a whole failed</extracomment>
        <translation>Gesamter Durchlauf</translation>
    </message>
    <message>
        <source>Failed (code %1)</source>
        <extracomment>a test that failed with an error code</extracomment>
        <translation>Fehlgeschlagen (Code %1)</translation>
    </message>
    <message>
        <source>%1, pass %2: code %3</source>
        <extracomment>a failed test: its name, the loop it failed in, the error code</extracomment>
        <translation>%1, Durchgang %2: Code %3</translation>
    </message>
    <message>
        <source>%1: code %2</source>
        <extracomment>a failed test: its name, then the error code</extracomment>
        <translation>%1: Code %2</translation>
    </message>
    <message numerus="yes">
        <source>%n core(s), %1</source>
        <extracomment>the processor&apos;s cores and threads, &quot;8 cores, 16 threads&quot;: the cores</extracomment>
        <translation>
            <numerusform>%n Kern, %1</numerusform>
            <numerusform>%n Kerne, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n core(s)</source>
        <translation>
            <numerusform>%n Kern</numerusform>
            <numerusform>%n Kerne</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thread(s)</source>
        <translation>
            <numerusform>%n Thread</numerusform>
            <numerusform>%n Threads</numerusform>
        </translation>
    </message>
    <message>
        <source>scale %1 %</source>
        <extracomment>a display&apos;s scale in percent</extracomment>
        <translation>Skalierung %1 %</translation>
    </message>
    <message>
        <source>%1 (now at %2)</source>
        <extracomment>a bus as the card can use it, then as it ran when it was read (&quot;PCIe 4.0 x8&quot;)</extracomment>
        <translation>%1 (aktuell %2)</translation>
    </message>
</context>
<context>
    <name>StartUpChecks</name>
    <message>
        <source>Required file is missing or currupted : %1</source>
        <extracomment>%1 is the file name of a library the program needs</extracomment>
        <translation>Benötigte Datei fehlt oder ist beschädigt: %1</translation>
    </message>
</context>
<context>
    <name>VirtualKeys</name>
    <message>
        <source>Backspace</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Tab</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Shift</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Strg</translation>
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
        <translation>Feststelltaste</translation>
    </message>
    <message>
        <source>Esc</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Page Up</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>Page Down</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>End</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Home</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>Left</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Links</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Prnt Scrn</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Insert</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Einfg</translation>
    </message>
    <message>
        <source>Del</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Num-Taste</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Rollen</translation>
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
        <translation>Num Entf</translation>
    </message>
    <message>
        <source>Num /</source>
        <extracomment>a key of the numeric keypad</extracomment>
        <translation>Num /</translation>
    </message>
    <message>
        <source>Key %1</source>
        <extracomment>a key without a name; %1 is its code</extracomment>
        <translation>Taste %1</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <extracomment>the title of the About box</extracomment>
        <translation>Über</translation>
    </message>
    <message>
        <source>Author :</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Website :</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>%1 besuchen</translation>
    </message>
    <message>
        <source>E-mail :</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Feedback senden</translation>
    </message>
    <message>
        <source>License :</source>
        <translation>Lizenz:</translation>
    </message>
    <message>
        <source>GNU GPL 3 or later</source>
        <extracomment>the program&apos;s licence: the GNU General Public License, version 3 or any later version</extracomment>
        <translation>GNU GPL 3 oder neuer</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Lizenzvereinbarung</translation>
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
            <numerusform>Mittelwert von %n Durchlauf
Minimum %1
Maximum %2
Streuung %3 (%4 %)</numerusform>
            <numerusform>Mittelwert von %n Durchläufen
Minimum %1
Maximum %2
Streuung %3 (%4 %)</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare - %1</source>
        <translation>Vergleich - %1</translation>
    </message>
    <message>
        <source>Sets by folder</source>
        <translation>Sets nach Ordner</translation>
    </message>
    <message>
        <source>One column a folder: the mean of its runs</source>
        <translation>Eine Spalte je Ordner: der Mittelwert seiner Durchläufe</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy the selected cells as tab-separated text (Ctrl+C)</source>
        <translation>Die ausgewählten Zellen als tabulatorgetrennten Text kopieren (Strg+C)</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>The comparison could not be written to %1: %2</source>
        <translation>Der Vergleich konnte nicht in %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Add &amp;Files…</source>
        <translation>&amp;Dateien hinzufügen…</translation>
    </message>
    <message>
        <source>Add result files, each a column of its own</source>
        <translation>Ergebnisdateien hinzufügen, jede in einer eigenen Spalte</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Add F&amp;older…</source>
        <translation>&amp;Ordner hinzufügen…</translation>
    </message>
    <message>
        <source>Add every result file under a folder, as one set</source>
        <translation>Alle Ergebnisdateien eines Ordners als ein Set hinzufügen</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>No result files were found in %1.</source>
        <translation>In %1 wurden keine Ergebnisdateien gefunden.</translation>
    </message>
    <message>
        <source>Make Baseline</source>
        <translation>Als Referenz festlegen</translation>
    </message>
    <message>
        <source>Add to Set…</source>
        <translation>Zu Set hinzufügen…</translation>
    </message>
    <message>
        <source>Add to Set</source>
        <translation>Zu Set hinzufügen</translation>
    </message>
    <message>
        <source>The set&apos;s name (a new name makes a new set):</source>
        <translation>Name des Sets (ein neuer Name legt ein neues Set an):</translation>
    </message>
    <message>
        <source>Take Out of the Set</source>
        <translation>Aus dem Set nehmen</translation>
    </message>
    <message numerus="yes">
        <source>Compare %n runs - %1</source>
        <translation>
            <numerusform>%n Durchlauf vergleichen - %1</numerusform>
            <numerusform>%n Durchläufe vergleichen - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not compared:
%1</source>
        <extracomment>above the files that could not be read, one a line</extracomment>
        <translation>Nicht verglichen:
%1</translation>
    </message>
    <message>
        <source>The baseline</source>
        <translation>Die Referenz</translation>
    </message>
    <message>
        <source>Click to make it the baseline</source>
        <translation>Klicken, um sie zur Referenz zu machen</translation>
    </message>
    <message numerus="yes">
        <source>(%n runs)</source>
        <extracomment>under a column&apos;s title: the runs of a set</extracomment>
        <translation>
            <numerusform>(%n Durchlauf)</numerusform>
            <numerusform>(%n Durchläufe)</numerusform>
        </translation>
    </message>
    <message>
        <source>baseline</source>
        <extracomment>under a column&apos;s title: the others are measured against this column</extracomment>
        <translation>Referenz</translation>
    </message>
</context>
<context>
    <name>frmLibrary</name>
    <message>
        <source>Library - %1</source>
        <translation>Bibliothek - %1</translation>
    </message>
    <message>
        <source>&amp;Add Folder…</source>
        <translation>&amp;Ordner hinzufügen…</translation>
    </message>
    <message>
        <source>Every result file under a folder joins the library, and new ones as they come</source>
        <translation>Alle Ergebnisdateien eines Ordners kommen in die Bibliothek, auch neu hinzukommende</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Rescan</source>
        <translation>&amp;Neu einlesen</translation>
    </message>
    <message>
        <source>Read what is new or changed in the library&apos;s folders</source>
        <translation>Neue oder geänderte Dateien in den Ordnern der Bibliothek einlesen</translation>
    </message>
    <message>
        <source>Search: words, gpu:4070, driver:561, score:&gt;12000, after:2025-01-01</source>
        <extracomment>keep gpu:, driver:, score: and after: as they are: the search knows its fields by these names</extracomment>
        <translation>Suchen: Wörter, gpu:4070, driver:561, score:&gt;12000, after:2025-01-01</translation>
    </message>
    <message>
        <source>E&amp;xport…</source>
        <translation>E&amp;xportieren…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>The runs could not be written to %1: %2</source>
        <translation>Die Durchläufe konnten nicht in %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>&amp;Group by benchmark</source>
        <translation>Nach Benchmark &amp;gruppieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Trend of</source>
        <extracomment>before the list of values to chart: the score, or any value of the benchmark&apos;s runs</extracomment>
        <translation>Trend von</translation>
    </message>
    <message numerus="yes">
        <source>Library (%n runs) - %1</source>
        <translation>
            <numerusform>Bibliothek (%n Durchlauf) - %1</numerusform>
            <numerusform>Bibliothek (%n Durchläufe) - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No runs yet: Add Folder… to begin.</source>
        <extracomment>&quot;Add Folder…&quot; is the button of that name</extracomment>
        <translation>Noch keine Durchläufe: Zum Beginnen „Ordner hinzufügen…“ wählen.</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>the value charted when the benchmark names its score none</extracomment>
        <translation>Punktzahl</translation>
    </message>
    <message>
        <source>All runs</source>
        <extracomment>the line through every run of the chart</extracomment>
        <translation>Alle Durchläufe</translation>
    </message>
    <message>
        <source>Fell behind</source>
        <extracomment>the rings around the runs that scored well below the ones before</extracomment>
        <translation>Zurückgefallen</translation>
    </message>
    <message>
        <source>(no card named)</source>
        <translation>(keine Karte angegeben)</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Vergleichen</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <extracomment>a verb: open the run&apos;s file in the main window</extracomment>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Show &amp;Monitoring</source>
        <translation>&amp;Überwachung anzeigen</translation>
    </message>
    <message>
        <source>Open Containing &amp;Folder</source>
        <translation>Enthaltenden &amp;Ordner öffnen</translation>
    </message>
    <message>
        <source>&amp;Remove from Library</source>
        <translation>Aus Bibliothek &amp;entfernen</translation>
    </message>
    <message>
        <source>The runs could not be taken out of the library: %1</source>
        <translation>Die Durchläufe konnten nicht aus der Bibliothek entfernt werden: %1</translation>
    </message>
    <message>
        <source>The folder could not be added to the library: %1</source>
        <translation>Der Ordner konnte nicht zur Bibliothek hinzugefügt werden: %1</translation>
    </message>
    <message>
        <source>Reading the folders…</source>
        <translation>Ordner werden eingelesen…</translation>
    </message>
    <message>
        <source>%1: the folder cannot be read.</source>
        <translation>%1: Der Ordner kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The library could not be written: %1</source>
        <translation>Die Bibliothek konnte nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>%1 :</source>
        <extracomment>a caption of the system summary, &quot;Processor :&quot;</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Eigenschaft</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
</context>
<context>
    <name>frmMonitoring</name>
    <message>
        <source>Monitoring - %1</source>
        <translation>Überwachung - %1</translation>
    </message>
    <message>
        <source>Series</source>
        <extracomment>the header of the list of measured series (temperatures, clocks, frame rate)</extracomment>
        <translation>Messreihen</translation>
    </message>
    <message>
        <source>Measured during the run: these are not the tests&apos; results.</source>
        <translation>Während des Durchlaufs gemessen: keine Testergebnisse.</translation>
    </message>
    <message>
        <source>Save as &amp;PNG…</source>
        <translation>Als &amp;PNG speichern…</translation>
    </message>
    <message>
        <source>Save as S&amp;VG…</source>
        <translation>Als S&amp;VG speichern…</translation>
    </message>
    <message>
        <source>&amp;Whole Run</source>
        <extracomment>shows the charts over the whole run again, after a zoom</extracomment>
        <translation>&amp;Gesamter Durchlauf</translation>
    </message>
    <message>
        <source>%1 - Monitoring - %2</source>
        <extracomment>%1 is the result file&apos;s name, %2 the program&apos;s</extracomment>
        <translation>%1 - Überwachung - %2</translation>
    </message>
    <message>
        <source>The file has no monitoring series to chart.</source>
        <translation>Die Datei enthält keine Messreihen zum Darstellen.</translation>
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
        <translation>Diagramme speichern</translation>
    </message>
    <message>
        <source>The charts could not be written to %1.</source>
        <translation>Die Diagramme konnten nicht in %1 geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Associate all result files with %1</source>
        <translation>Alle Ergebnisdateien mit %1 verknüpfen</translation>
    </message>
    <message>
        <source>Open *.3dr, *.pcr, *.3dmark-result and *.3dmark-11-result files with %1 from the desktop</source>
        <translation>*.3dr-, *.pcr-, *.3dmark-result- und *.3dmark-11-result-Dateien vom Desktop aus mit %1 öffnen</translation>
    </message>
    <message>
        <source>Add every file opened to the library</source>
        <translation>Jede geöffnete Datei zur Bibliothek hinzufügen</translation>
    </message>
    <message>
        <source>Files opened here join the library&apos;s list of runs (View &gt; Library)</source>
        <translation>Hier geöffnete Dateien kommen in die Liste der Durchläufe der Bibliothek (Ansicht &gt; Bibliothek)</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>the language of the windows: the desktop&apos;s own</extracomment>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>Takes effect when %1 starts again.</source>
        <translation>Wird beim nächsten Start von %1 wirksam.</translation>
    </message>
    <message>
        <source>Every window&apos;s texts are made in the language once, when the program starts.</source>
        <translation>Die Texte aller Fenster werden einmal beim Programmstart in der Sprache erstellt.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>frmSystemDetails</name>
    <message>
        <source>System Details - %1</source>
        <translation>Systemdetails - %1</translation>
    </message>
    <message>
        <source>Find a line</source>
        <translation>Zeile suchen</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Alles kopieren</translation>
    </message>
    <message>
        <source>Copy every line as plain text</source>
        <translation>Alle Zeilen als reinen Text kopieren</translation>
    </message>
    <message>
        <source>Item</source>
        <extracomment>a column of the system details: what a line names</extracomment>
        <translation>Element</translation>
    </message>
    <message>
        <source>Value</source>
        <extracomment>a column of the system details: a line&apos;s value</extracomment>
        <translation>Wert</translation>
    </message>
    <message>
        <source>%1 - System Details - %2</source>
        <translation>%1 - Systemdetails - %2</translation>
    </message>
</context>
<context>
    <name>mAppCommandBar</name>
    <message>
        <source> &amp;File </source>
        <extracomment>a menu of the menu bar; the spaces around it are its margins</extracomment>
        <translation> &amp;Datei </translation>
    </message>
    <message>
        <source> &amp;Tools </source>
        <extracomment>a menu of the menu bar; the spaces around it are its margins</extracomment>
        <translation> E&amp;xtras </translation>
    </message>
    <message>
        <source> &amp;View </source>
        <extracomment>a menu of the menu bar; the spaces around it are its margins</extracomment>
        <translation> &amp;Ansicht </translation>
    </message>
    <message>
        <source> &amp;Help </source>
        <extracomment>a menu of the menu bar; the spaces around it are its margins</extracomment>
        <translation> &amp;Hilfe </translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>a verb: open a result file</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open in &amp;New Window…</source>
        <translation>In &amp;neuem Fenster öffnen…</translation>
    </message>
    <message>
        <source>Open in New Window</source>
        <translation>In neuem Fenster öffnen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>a verb: close the result file shown</extracomment>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>a verb: close the result file shown</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>a verb: export the result file shown</extracomment>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>a verb: print the result file shown</extracomment>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>%1 beenden</translation>
    </message>
    <message>
        <source>C&amp;lear Recent Files</source>
        <translation>&amp;Liste der zuletzt geöffneten Dateien leeren</translation>
    </message>
    <message>
        <source>&amp;Options…</source>
        <translation>&amp;Optionen…</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>&amp;Monitoring</source>
        <extracomment>the window of what was measured during a run</extracomment>
        <translation>&amp;Überwachung</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <extracomment>the window of what was measured during a run</extracomment>
        <translation>Überwachung</translation>
    </message>
    <message>
        <source>Co&amp;mpare…</source>
        <translation>&amp;Vergleichen…</translation>
    </message>
    <message>
        <source>Compare</source>
        <extracomment>a verb: show runs side by side</extracomment>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>System &amp;Details</source>
        <translation>&amp;Systemdetails</translation>
    </message>
    <message>
        <source>System Details</source>
        <translation>Systemdetails</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>&amp;Bibliothek</translation>
    </message>
    <message>
        <source>Library: every run of your folders</source>
        <translation>Bibliothek: alle Durchläufe Ihrer Ordner</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>the help&apos;s table of contents</extracomment>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Hilfeinhalt</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <extracomment>a verb: search the help</extracomment>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Online Help…</source>
        <translation>&amp;Onlinehilfe…</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Onlinehilfe</translation>
    </message>
    <message>
        <source>Support and &amp;Questions</source>
        <translation>Support und &amp;Fragen</translation>
    </message>
    <message>
        <source>Send &amp;Feedback…</source>
        <translation>Feed&amp;back senden…</translation>
    </message>
    <message>
        <source>&amp;License Agreement</source>
        <translation>&amp;Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>&amp;Registration…</source>
        <translation>&amp;Registrierung…</translation>
    </message>
    <message>
        <source>Do&amp;nate…</source>
        <translation>S&amp;penden…</translation>
    </message>
    <message>
        <source>Ac&amp;knowladgements</source>
        <translation>&amp;Danksagungen</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>&amp;Über %1</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>the menu bar&apos;s name, in the list its overflow button shows</extracomment>
        <translation>Menü</translation>
    </message>
    <message>
        <source>%1: only current 3DMark result files (.3dmark-result) hold monitoring data</source>
        <translation>%1: Nur aktuelle 3DMark-Ergebnisdateien (.3dmark-result) enthalten Überwachungsdaten</translation>
    </message>
</context>
<context>
    <name>mAppCommon</name>
    <message>
        <source>Ready</source>
        <extracomment>the status bar when no file is open</extracomment>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>All Supported Files (*.3dr;*.pcr;*.3dmark-result;*.3dmark-11-result)</source>
        <extracomment>a choice of the Open dialog; keep the patterns in brackets as they are, with no full stop before them</extracomment>
        <translation>Alle unterstützten Dateien (*.3dr;*.pcr;*.3dmark-result;*.3dmark-11-result)</translation>
    </message>
    <message>
        <source>3DMark Result Files (*.3dr)</source>
        <extracomment>a choice of the Open dialog; keep the patterns in brackets as they are, with no full stop before them</extracomment>
        <translation>3DMark-Ergebnisdateien (*.3dr)</translation>
    </message>
    <message>
        <source>PCMark Result Files (*.pcr)</source>
        <extracomment>a choice of the Open dialog; keep the patterns in brackets as they are, with no full stop before them</extracomment>
        <translation>PCMark-Ergebnisdateien (*.pcr)</translation>
    </message>
    <message>
        <source>3DMark Result Files (*.3dmark-result;*.3dmark-11-result)</source>
        <extracomment>a choice of the Open dialog; keep the patterns in brackets as they are, with no full stop before them</extracomment>
        <translation>3DMark-Ergebnisdateien (*.3dmark-result;*.3dmark-11-result)</translation>
    </message>
    <message>
        <source>Exported results (*.xml)</source>
        <extracomment>a choice of the Open dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>Exportierte Ergebnisse (*.xml)</translation>
    </message>
    <message>
        <source>All files</source>
        <extracomment>a choice of the Open dialog: files of any name</extracomment>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>the title of the dialog that opens a result file</extracomment>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>mAppReadMark</name>
    <message>
        <source>Unable to open %1</source>
        <extracomment>the headline of a message; %1 is the file&apos;s name</extracomment>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Processing ..</source>
        <extracomment>the status bar while a file is read</extracomment>
        <translation>Wird verarbeitet ..</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>the window&apos;s caption: the file&apos;s name, then the program&apos;s name</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Ready</source>
        <extracomment>the status bar when no file is being read</extracomment>
        <translation>Bereit</translation>
    </message>
</context>
<context>
    <name>mAppSupport</name>
    <message>
        <source>Thank you in advance for your support! <byte value="xd"/>
<byte value="xd"/>
Click OK to continue ..</source>
        <translation>Vielen Dank im Voraus für Ihre Unterstützung! <byte value="xd"/>
<byte value="xd"/>
Klicken Sie auf OK, um fortzufahren ..</translation>
    </message>
    <message>
        <source>Thank you .. but you don&apos;t have to!<byte value="xd"/>
<byte value="xd"/>
%1 is freeware. Feel free to use and give this program to anyone you know.<byte value="xd"/>
Your donation or feedback would be greatly appreciated. Enjoy...</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Danke .. aber das müssen Sie nicht!<byte value="xd"/>
<byte value="xd"/>
%1 ist Freeware. Sie können das Programm gerne nutzen und an alle weitergeben, die Sie kennen.<byte value="xd"/>
Über eine Spende oder Feedback würden wir uns sehr freuen. Viel Spaß...</translation>
    </message>
</context>
<context>
    <name>mAppWriteMark</name>
    <message>
        <source>Saved as %1; no program is set up to show it.</source>
        <translation>Gespeichert als %1; kein Programm ist zum Anzeigen eingerichtet.</translation>
    </message>
    <message>
        <source>Saved as %1.

No program is set up to show it.</source>
        <translation>Gespeichert als %1.

Kein Programm ist zum Anzeigen eingerichtet.</translation>
    </message>
    <message>
        <source>System Information</source>
        <extracomment>the heading of the report&apos;s summary of the computer</extracomment>
        <translation>Systeminformationen</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>the heading of the report&apos;s list of results</extracomment>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Generated by %1 %2 on %3</source>
        <extracomment>the report&apos;s last line: the program&apos;s name, its version, then the date and time</extracomment>
        <translation>Erstellt mit %1 %2 am %3</translation>
    </message>
    <message>
        <source>Text Documents (*.txt)</source>
        <extracomment>a choice of the Export dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>Textdokumente (*.txt)</translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>the title of the dialog that exports the result</extracomment>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>%1 is the result file shown; the report is not written over it.</source>
        <translation>%1 ist die angezeigte Ergebnisdatei; der Bericht überschreibt sie nicht.</translation>
    </message>
    <message>
        <source>The report could not be written to %1: %2</source>
        <translation>Der Bericht konnte nicht in %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>3DMark Result Files (*.3dr)</source>
        <extracomment>the file type of the Save As dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>3DMark-Ergebnisdateien (*.3dr)</translation>
    </message>
    <message>
        <source>PCMark Result Files (*.pcr)</source>
        <extracomment>the file type of the Save As dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>PCMark-Ergebnisdateien (*.pcr)</translation>
    </message>
    <message>
        <source>3DMark Result Files (*.3dmark-result)</source>
        <extracomment>the file type of the Save As dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>3DMark-Ergebnisdateien (*.3dmark-result)</translation>
    </message>
    <message>
        <source>3DMark 11 Result Files (*.3dmark-11-result)</source>
        <extracomment>the file type of the Save As dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>3DMark 11-Ergebnisdateien (*.3dmark-11-result)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
</context>
<context>
    <name>mErrorAPI</name>
    <message>
        <source>Unknown error.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
</context>
<context>
    <name>mFileAssociate</name>
    <message>
        <source>Unable to create association: %1</source>
        <translation>Verknüpfung kann nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Unable to remove association: %1</source>
        <translation>Verknüpfung kann nicht entfernt werden: %1</translation>
    </message>
    <message>
        <source>Unable to create association: %1<byte value="xd"/>
Try to run %2 as administrator.</source>
        <extracomment>%1 is the system&apos;s reason, which ends with a line break; %2 is the program&apos;s name</extracomment>
        <translation>Verknüpfung kann nicht erstellt werden: %1<byte value="xd"/>
Führen Sie %2 als Administrator aus.</translation>
    </message>
    <message>
        <source>Unable to remove association: %1<byte value="xd"/>
Try to run %2 as administrator.</source>
        <extracomment>%1 is the system&apos;s reason, which ends with a line break; %2 is the program&apos;s name</extracomment>
        <translation>Verknüpfung kann nicht entfernt werden: %1<byte value="xd"/>
Führen Sie %2 als Administrator aus.</translation>
    </message>
    <message>
        <source>Nothing was changed: the request for administrator rights was cancelled.</source>
        <translation>Es wurde nichts geändert: Die Anforderung von Administratorrechten wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Nothing was changed: administrator rights were not given.</source>
        <translation>Es wurde nichts geändert: Administratorrechte wurden nicht erteilt.</translation>
    </message>
    <message>
        <source>The run with administrator rights failed (exit status %1).</source>
        <translation>Die Ausführung mit Administratorrechten ist fehlgeschlagen (Exit-Status %1).</translation>
    </message>
    <message>
        <source>3DMark result file</source>
        <translation>3DMark-Ergebnisdatei</translation>
    </message>
    <message>
        <source>PCMark result file</source>
        <translation>PCMark-Ergebnisdatei</translation>
    </message>
    <message>
        <source>3DMark result file (current versions)</source>
        <translation>3DMark-Ergebnisdatei (aktuelle Versionen)</translation>
    </message>
    <message>
        <source>3DMark 11 result file</source>
        <translation>3DMark 11-Ergebnisdatei</translation>
    </message>
</context>
<context>
    <name>mHTMLHelp</name>
    <message>
        <source>Unable to initialize the help system.<byte value="xd"/>
<byte value="xd"/>
To display HTML Help, your computer must have both HTML Help components and Microsoft Internet Explorer layout engine components installed.</source>
        <translation>Das Hilfesystem kann nicht initialisiert werden.<byte value="xd"/>
<byte value="xd"/>
Zum Anzeigen der HTML-Hilfe müssen auf dem Computer sowohl die HTML-Hilfe-Komponenten als auch die Layout-Engine-Komponenten von Microsoft Internet Explorer installiert sein.</translation>
    </message>
</context>
<context>
    <name>mShellObj</name>
    <message>
        <source>No program is set up to open %1.</source>
        <translation>Kein Programm ist zum Öffnen von %1 eingerichtet.</translation>
    </message>
    <message>
        <source>This needs administrator rights, and pkexec, the program that asks for them, is not installed.</source>
        <translation>Dafür sind Administratorrechte nötig, und pkexec, das Programm, das sie anfordert, ist nicht installiert.</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2</source>
        <translation>%1 kann nicht kopiert werden: %2</translation>
    </message>
    <message>
        <source>%1 is the file itself; a file cannot be copied onto itself.</source>
        <translation>%1 ist die Datei selbst; eine Datei kann nicht auf sich selbst kopiert werden.</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.<byte value="xd"/>
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Copying ...</source>
        <extracomment>the title of the progress of a file&apos;s copy</extracomment>
        <translation>Kopieren ...</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2: %3</source>
        <translation>%1 kann nicht nach %2 kopiert werden: %3</translation>
    </message>
</context>
<context>
    <name>mSystemFolder</name>
    <message>
        <source>The temporary folder %1 cannot be used: %2.</source>
        <extracomment>%2 is the system&apos;s reason</extracomment>
        <translation>Der temporäre Ordner %1 kann nicht verwendet werden: %2.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used: it is not a folder.</source>
        <translation>Der temporäre Ordner %1 kann nicht verwendet werden: Er ist kein Ordner.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used: it belongs to another user.</source>
        <translation>Der temporäre Ordner %1 kann nicht verwendet werden: Er gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used: others may use it too.</source>
        <translation>Der temporäre Ordner %1 kann nicht verwendet werden: Andere können ihn ebenfalls nutzen.</translation>
    </message>
</context>
</TS>
