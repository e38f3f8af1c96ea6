<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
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
        <translation>Dodaj lub &amp;usuń przyciski</translation>
    </message>
    <message>
        <source>CommandBar Name</source>
        <extracomment>stands for the name of a toolbar</extracomment>
        <translation>Nazwa paska poleceń</translation>
    </message>
    <message>
        <source>&amp;Customise…</source>
        <translation>Dos&amp;tosuj…</translation>
    </message>
    <message>
        <source>&amp;Reset Toolbar</source>
        <translation>&amp;Zresetuj pasek narzędzi</translation>
    </message>
</context>
<context>
    <name>CompareOutput</name>
    <message>
        <source>Not compared: %1</source>
        <extracomment>%1 is a file&apos;s name and why it could not be read</extracomment>
        <translation>Nie porównano: %1</translation>
    </message>
    <message>
        <source>%1 (%2 runs)</source>
        <extracomment>a column of runs averaged: its title, then how many runs it holds (always two or more)</extracomment>
        <translation>%1 (przebiegów: %2)</translation>
    </message>
    <message>
        <source>the baseline; the differences are in percent of it, those of temperatures in degrees.</source>
        <extracomment>the note under the table, after the &quot;*&quot; that marks the column the others are compared with</extracomment>
        <translation>punkt odniesienia; różnice podano w procentach względem niego, a dla temperatur w stopniach.</translation>
    </message>
</context>
<context>
    <name>DesktopFiles</name>
    <message>
        <source>Benchmark Result Viewer</source>
        <translation>Przeglądarka wyników benchmarków</translation>
    </message>
    <message>
        <source>View 3DMark and PCMark result files</source>
        <translation>Przeglądaj pliki wyników 3DMark i PCMark</translation>
    </message>
    <message>
        <source>benchmark;3DMark;PCMark;results;report;</source>
        <extracomment>search words of the desktop&apos;s menu, each ending in a semicolon; keep 3DMark and PCMark</extracomment>
        <translation>benchmark;3DMark;PCMark;wyniki;raport;wydajność;</translation>
    </message>
    <message>
        <source>Tallyview opens the result files that the benchmark programs 3DMark and PCMark save, from the .3dr and .pcr files of the 2003 to 2006 generations to the .3dmark-result and .3dmark-11-result files of today, and shows the machine&apos;s system summary and every score and test result in one window.</source>
        <translation>Tallyview otwiera pliki wyników zapisywane przez benchmarki 3DMark i PCMark – od plików .3dr i .pcr z generacji 2003–2006 po dzisiejsze pliki .3dmark-result i .3dmark-11-result – i wyświetla w jednym oknie podsumowanie systemu komputera oraz wszystkie wyniki punktowe i wyniki testów.</translation>
    </message>
    <message>
        <source>It exports the results as a fixed-column text report, as CSV for spreadsheets or as JSON for scripts, prints the report, saves copies of result files and comes with a help file. The tool tallyview-report does the same without a window, for any number of files at once.</source>
        <translation>Program eksportuje wyniki jako raport tekstowy o stałej szerokości kolumn, jako CSV dla arkuszy kalkulacyjnych lub jako JSON dla skryptów, drukuje raport, zapisuje kopie plików wyników i zawiera plik pomocy. Narzędzie tallyview-report robi to samo bez okna, dla dowolnej liczby plików naraz.</translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>System Model</source>
        <translation>Model systemu</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Procesor</translation>
    </message>
    <message>
        <source>Physical Memory</source>
        <translation>Pamięć fizyczna</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>Karta graficzna</translation>
    </message>
    <message>
        <source>Video Memory</source>
        <translation>Pamięć wideo</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>System operacyjny</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikacja</translation>
    </message>
</context>
<context>
    <name>FreedesktopAssociations</name>
    <message>
        <source>%1 is a link to %2, which does not exist; nothing was changed.</source>
        <translation>%1 jest dowiązaniem do nieistniejącego obiektu %2; niczego nie zmieniono.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>%1 Help</source>
        <extracomment>the window title: the program&apos;s name, then &quot;Help&quot;</extracomment>
        <translation>Pomoc programu %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>a tab of the help window: the table of contents</extracomment>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>Type the keyword to find</source>
        <translation>Wpisz szukane słowo kluczowe</translation>
    </message>
    <message>
        <source>Index</source>
        <extracomment>a tab of the help window: the keywords of the help file, A to Z</extracomment>
        <translation>Indeks</translation>
    </message>
    <message>
        <source>Type the words to search for</source>
        <translation>Wpisz wyszukiwane słowa</translation>
    </message>
    <message>
        <source>List Topics</source>
        <translation>Pokaż tematy</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>a tab of the help window: a search of the pages&apos; words (a noun)</extracomment>
        <translation>Wyszukiwanie</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Strona główna</translation>
    </message>
    <message>
        <source>&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; cannot be opened.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nie można otworzyć pliku pomocy &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No topics found.</source>
        <translation>Nie znaleziono tematów.</translation>
    </message>
</context>
<context>
    <name>LibraryIndexer</name>
    <message>
        <source>, %1 renamed or moved</source>
        <extracomment>added to the summary of reading the library&apos;s folders, its separator first</extracomment>
        <translation>, zmieniono nazwę lub przeniesiono: %1</translation>
    </message>
    <message>
        <source>, %1 gone</source>
        <extracomment>added to the summary of reading the library&apos;s folders, its separator first: runs whose files went</extracomment>
        <translation>, usunięto: %1</translation>
    </message>
    <message>
        <source>; %1 could not be read</source>
        <extracomment>added to the summary of reading the library&apos;s folders, its separator first: files that could not be read</extracomment>
        <translation>; nie udało się odczytać: %1</translation>
    </message>
    <message>
        <source>; stopped</source>
        <extracomment>ends the summary of reading the library&apos;s folders when the user stopped it, its separator first</extracomment>
        <translation>; zatrzymano</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s): %1 read, %2 unchanged</source>
        <extracomment>the summary of reading the library&apos;s folders: files found, then how many of them were read or unchanged</extracomment>
        <translation>
            <numerusform>Plików: %n, odczytano: %1, bez zmian: %2</numerusform>
            <numerusform>Plików: %n, odczytano: %1, bez zmian: %2</numerusform>
            <numerusform>Plików: %n, odczytano: %1, bez zmian: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n folder(s) could not be listed</source>
        <extracomment>added to the summary of reading the library&apos;s folders, its separator first</extracomment>
        <translation>
            <numerusform>; nie udało się przejrzeć folderów: %n</numerusform>
            <numerusform>; nie udało się przejrzeć folderów: %n</numerusform>
            <numerusform>; nie udało się przejrzeć folderów: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryModel</name>
    <message>
        <source>Date</source>
        <extracomment>a column of the runs table: when the run was made</extracomment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <extracomment>a column of the runs table: the benchmark that was run</extracomment>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Preset</source>
        <extracomment>a column of the runs table: the benchmark&apos;s settings (Performance, Extreme)</extracomment>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>a column of the runs table: the run&apos;s score</extracomment>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Graphics card</source>
        <extracomment>a column of the runs table: the graphics card</extracomment>
        <translation>Karta graficzna</translation>
    </message>
    <message>
        <source>Driver</source>
        <extracomment>a column of the runs table: the graphics driver&apos;s version</extracomment>
        <translation>Sterownik</translation>
    </message>
    <message>
        <source>Processor</source>
        <extracomment>a column of the runs table: the processor</extracomment>
        <translation>Procesor</translation>
    </message>
    <message>
        <source>Memory</source>
        <extracomment>a column of the runs table: the computer&apos;s memory</extracomment>
        <translation>Pamięć</translation>
    </message>
    <message>
        <source>Operating system</source>
        <extracomment>a column of the runs table: the operating system</extracomment>
        <translation>System operacyjny</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>a column of the runs table: the result file&apos;s name</extracomment>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Folder</source>
        <extracomment>a column of the runs table: the folder the result file is in</extracomment>
        <translation>Folder</translation>
    </message>
    <message>
        <source>(no benchmark)</source>
        <extracomment>the group of the runs whose file names no benchmark</extracomment>
        <translation>(bez benchmarku)</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %Ln runs</source>
        <extracomment>a group&apos;s row: the benchmark, then how many runs it holds</extracomment>
        <translation>
            <numerusform>%1 — %Ln przebieg</numerusform>
            <numerusform>%1 — %Ln przebiegi</numerusform>
            <numerusform>%1 — %Ln przebiegów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryQuery</name>
    <message>
        <source>%1: wants a value (%1:...)</source>
        <extracomment>a search&apos;s field with nothing after its colon; %1 is the field&apos;s name as typed, never translated</extracomment>
        <translation>%1: wymaga wartości (%1:...)</translation>
    </message>
    <message>
        <source>score: wants a number, with &lt; &gt; &lt;= &gt;= before it if you like (score:&gt;12000)</source>
        <extracomment>keep &quot;score:&quot; as it is: the search knows the field by that name</extracomment>
        <translation>score: wymaga liczby, opcjonalnie poprzedzonej przez &lt; &gt; &lt;= &gt;= (score:&gt;12000)</translation>
    </message>
    <message>
        <source>%1: wants a date (%1:2025-01-01)</source>
        <extracomment>%1 is the field&apos;s name as typed (&quot;after&quot; or &quot;before&quot;), never translated</extracomment>
        <translation>%1: wymaga daty (%1:2025-01-01)</translation>
    </message>
</context>
<context>
    <name>LibraryStore</name>
    <message>
        <source>The folder of %1 cannot be made.</source>
        <translation>Nie można utworzyć folderu dla %1.</translation>
    </message>
    <message>
        <source>The library %1 cannot be opened: %2</source>
        <translation>Nie można otworzyć biblioteki %1: %2</translation>
    </message>
    <message>
        <source>The library %1 is not a library of Tallyview.</source>
        <translation>Biblioteka %1 nie jest biblioteką programu Tallyview.</translation>
    </message>
    <message>
        <source>The library %1 is made by a newer Tallyview (version %2).</source>
        <extracomment>%2 is the version of the program that made the library</extracomment>
        <translation>Biblioteka %1 została utworzona przez nowszą wersję programu Tallyview (wersja %2).</translation>
    </message>
    <message>
        <source>The library %1 is damaged (%2).</source>
        <extracomment>%2 is what the check of the database found</extracomment>
        <translation>Biblioteka %1 jest uszkodzona (%2).</translation>
    </message>
    <message>
        <source>The library %1 is not a library of Tallyview, and it cannot be moved aside.</source>
        <translation>Biblioteka %1 nie jest biblioteką programu Tallyview i nie można jej przenieść w inne miejsce.</translation>
    </message>
    <message>
        <source>The library %1 is made by a newer Tallyview (version %2), and it cannot be moved aside.</source>
        <extracomment>%2 is the version of the program that made the library</extracomment>
        <translation>Biblioteka %1 została utworzona przez nowszą wersję programu Tallyview (wersja %2) i nie można jej przenieść w inne miejsce.</translation>
    </message>
    <message>
        <source>The library %1 is damaged (%2), and it cannot be moved aside.</source>
        <extracomment>%2 is what the check of the database found</extracomment>
        <translation>Biblioteka %1 jest uszkodzona (%2) i nie można jej przenieść w inne miejsce.</translation>
    </message>
    <message>
        <source>The library %1 was not a library of Tallyview; it was moved to %2 and a new one was made.</source>
        <extracomment>%2 is where the file was moved</extracomment>
        <translation>Biblioteka %1 nie była biblioteką programu Tallyview; przeniesiono ją do %2 i utworzono nową.</translation>
    </message>
    <message>
        <source>The library %1 was made by a newer Tallyview (version %2); it was moved to %3 and a new one was made.</source>
        <extracomment>%2 is the version of the program that made the library, %3 where the file was moved</extracomment>
        <translation>Biblioteka %1 została utworzona przez nowszą wersję programu Tallyview (wersja %2); przeniesiono ją do %3 i utworzono nową.</translation>
    </message>
    <message>
        <source>The library %1 was damaged (%2); it was moved to %3 and a new one was made.</source>
        <extracomment>%2 is what the check of the database found, %3 where the file was moved</extracomment>
        <translation>Biblioteka %1 była uszkodzona (%2); przeniesiono ją do %3 i utworzono nową.</translation>
    </message>
    <message>
        <source>The library %1 cannot be made.</source>
        <translation>Nie można utworzyć biblioteki %1.</translation>
    </message>
    <message>
        <source>A value&apos;s name was not kept.</source>
        <translation>Nie zapisano nazwy wartości.</translation>
    </message>
</context>
<context>
    <name>Monitoring</name>
    <message>
        <source>FPS avg</source>
        <translation>FPS śr.</translation>
    </message>
    <message>
        <source>FPS min</source>
        <translation>FPS min.</translation>
    </message>
    <message>
        <source>FPS max</source>
        <translation>FPS maks.</translation>
    </message>
    <message>
        <source>GPU MHz avg</source>
        <translation>GPU MHz śr.</translation>
    </message>
    <message>
        <source>GPU load % avg</source>
        <translation>Obciążenie GPU % śr.</translation>
    </message>
    <message>
        <source>CPU MHz avg</source>
        <translation>CPU MHz śr.</translation>
    </message>
    <message>
        <source>CPU load % avg</source>
        <translation>Obciążenie CPU % śr.</translation>
    </message>
    <message>
        <source>GPU °C avg</source>
        <translation>GPU °C śr.</translation>
    </message>
    <message>
        <source>GPU °C max</source>
        <translation>GPU °C maks.</translation>
    </message>
    <message>
        <source>CPU °C max</source>
        <translation>CPU °C maks.</translation>
    </message>
</context>
<context>
    <name>MonitoringCharts</name>
    <message>
        <source>value</source>
        <extracomment>the title of a chart&apos;s value axis when its series have no unit</extracomment>
        <translation>wartość</translation>
    </message>
</context>
<context>
    <name>MonitoringOutput</name>
    <message>
        <source>loop %1: score %2 (%3 FPS measured)</source>
        <extracomment>one loop of a stress test: its number, its score, then the frame rate measured in it</extracomment>
        <translation>pętla %1: wynik %2 (zmierzono %3 FPS)</translation>
    </message>
    <message>
        <source>loop %1: score %2</source>
        <extracomment>one loop of a stress test: its number, then its score</extracomment>
        <translation>pętla %1: wynik %2</translation>
    </message>
    <message>
        <source>loop %1: %2 FPS measured</source>
        <extracomment>one loop of a stress test: its number, then the frame rate measured in it</extracomment>
        <translation>pętla %1: zmierzono %2 FPS</translation>
    </message>
    <message>
        <source>loop %1: </source>
        <extracomment>one loop of a stress test of which nothing is known but its number</extracomment>
        <translation>pętla %1: </translation>
    </message>
    <message>
        <source>Stress test: best %1, worst %2, frame rate stability %3 %</source>
        <extracomment>%1 and %2: the best and the worst loop (&quot;loop 3: score 3,660&quot;); %3 the stability in percent</extracomment>
        <translation>Test obciążeniowy: najlepsza %1, najgorsza %2, stabilność liczby klatek %3 %</translation>
    </message>
    <message>
        <source>Stress test: best %1, worst %2, frame rate stability %3 %, GPU temperature %4 °C higher in the last loop</source>
        <extracomment>%1 and %2: the best and the worst loop (&quot;loop 3: score 3,660&quot;); %3 the stability; %4 the temperature&apos;s rise</extracomment>
        <translation>Test obciążeniowy: najlepsza %1, najgorsza %2, stabilność liczby klatek %3 %, temperatura GPU w ostatniej pętli wyższa o %4 °C</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>The report cannot be read back: %1</source>
        <translation>Nie można ponownie odczytać raportu: %1</translation>
    </message>
    <message>
        <source>The printer %1 cannot be used.</source>
        <translation>Nie można użyć drukarki %1.</translation>
    </message>
    <message>
        <source>No printer is installed or available.</source>
        <translation>Brak zainstalowanej lub dostępnej drukarki.</translation>
    </message>
    <message>
        <source>This will print the mark result on %1</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>Wynik benchmarku zostanie wydrukowany na drukarce %1</translation>
    </message>
    <message>
        <source>No temporary file can be made for the report.</source>
        <translation>Nie można utworzyć pliku tymczasowego dla raportu.</translation>
    </message>
    <message>
        <source>Mark result</source>
        <extracomment>the name of the print job, as the printer&apos;s queue lists it</extracomment>
        <translation>Wynik benchmarku</translation>
    </message>
</context>
<context>
    <name>ReadMessages</name>
    <message>
        <source>The file is damaged or incomplete (the ZIP archive ends early).</source>
        <translation>Plik jest uszkodzony lub niekompletny (archiwum ZIP kończy się przedwcześnie).</translation>
    </message>
    <message>
        <source>The file is not a ZIP archive.</source>
        <translation>Plik nie jest archiwum ZIP.</translation>
    </message>
    <message>
        <source>The archive is damaged: entry %1: %2.</source>
        <translation>Archiwum jest uszkodzone: wpis %1: %2.</translation>
    </message>
    <message>
        <source>The archive is damaged: %1: %2.</source>
        <translation>Archiwum jest uszkodzone: %1: %2.</translation>
    </message>
    <message>
        <source>The archive is damaged: %1.</source>
        <translation>Archiwum jest uszkodzone: %1.</translation>
    </message>
    <message>
        <source>The archive holds %1 entries, more than the %2 a result file may have.</source>
        <translation>Archiwum zawiera za dużo wpisów: %1 (plik wyników może mieć najwyżej %2).</translation>
    </message>
    <message>
        <source>%1 would unpack to %2 MB, more than the %3 MB an XML document of a result file may have.</source>
        <translation>%1 po rozpakowaniu zajmie %2 MB, a dokument XML w pliku wyników może mieć najwyżej %3 MB.</translation>
    </message>
    <message>
        <source>%1 would unpack to %2 MB, more than the %3 MB a member of a result file may have.</source>
        <translation>%1 po rozpakowaniu zajmie %2 MB, a pojedynczy składnik pliku wyników może mieć najwyżej %3 MB.</translation>
    </message>
    <message>
        <source>%1 would unpack to %2 MB, more than the %3 MB it may have in a result file.</source>
        <translation>%1 po rozpakowaniu zajmie %2 MB, a w pliku wyników może mieć najwyżej %3 MB.</translation>
    </message>
    <message>
        <source>The archive would unpack to %1 MB, more than the %2 MB a result file may have.</source>
        <translation>Archiwum po rozpakowaniu zajmie %1 MB, a plik wyników może mieć najwyżej %2 MB.</translation>
    </message>
    <message>
        <source>The archive would unpack to more than a result file may: %1 is %2 MB.</source>
        <translation>Archiwum po rozpakowaniu przekroczy rozmiar dopuszczalny dla pliku wyników: %1 ma %2 MB.</translation>
    </message>
    <message>
        <source>%1 is not in the archive.</source>
        <translation>Brak %1 w archiwum.</translation>
    </message>
    <message>
        <source>%1 is encrypted with a password.</source>
        <translation>Plik %1 jest zaszyfrowany hasłem.</translation>
    </message>
    <message>
        <source>The archive holds none of the documents of a result file (%1).</source>
        <translation>Archiwum nie zawiera żadnego z dokumentów pliku wyników (%1).</translation>
    </message>
    <message>
        <source>Result.xml is missing.</source>
        <translation>Brak pliku Result.xml.</translation>
    </message>
    <message>
        <source>The entry point %1 is missing in %2.</source>
        <translation>Brak punktu wejścia %1 w %2.</translation>
    </message>
    <message>
        <source>The file is not well-formed XML.</source>
        <translation>Plik zawiera niepoprawny XML.</translation>
    </message>
    <message>
        <source>The file is not an exported result: its root element is &quot;%1&quot;.</source>
        <translation>Plik nie jest wyeksportowanym wynikiem: jego elementem głównym jest „%1”.</translation>
    </message>
    <message>
        <source>%1 is %2 MB, more than the %3 MB an XML document of a result file may have.</source>
        <translation>%1 ma %2 MB, a dokument XML w pliku wyników może mieć najwyżej %3 MB.</translation>
    </message>
    <message>
        <source>There is not enough memory to read %1.</source>
        <translation>Za mało pamięci, aby odczytać %1.</translation>
    </message>
    <message>
        <source>%1 declares entities that expand far beyond the document&apos;s own size; it is not read.</source>
        <translation>W %1 zadeklarowano encje, które rozwijają się daleko poza rozmiar samego dokumentu; dokument nie został odczytany.</translation>
    </message>
    <message>
        <source>%1 has no attribute &quot;%2&quot;.</source>
        <translation>%1 nie ma atrybutu „%2”.</translation>
    </message>
    <message>
        <source>%1 has fewer than %2 child nodes.</source>
        <translation>%1 ma za mało węzłów podrzędnych (mniej niż %2).</translation>
    </message>
    <message>
        <source>%1 has no parent.</source>
        <translation>%1 nie ma węzła nadrzędnego.</translation>
    </message>
    <message>
        <source>The document has no element %1.</source>
        <translation>Dokument nie zawiera elementu %1.</translation>
    </message>
    <message>
        <source>A node that is not there was used.</source>
        <translation>Użyto nieistniejącego węzła.</translation>
    </message>
    <message>
        <source>The element %1</source>
        <extracomment>the subject of a message about an XML document: an element&apos;s name follows</extracomment>
        <translation>Element %1</translation>
    </message>
    <message>
        <source>The document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>A node without a name</source>
        <translation>Węzeł bez nazwy</translation>
    </message>
    <message>
        <source>A number is too large (overflow).</source>
        <translation>Liczba jest za duża (przepełnienie).</translation>
    </message>
    <message>
        <source>A value divides by zero (zero to a negative power).</source>
        <translation>Dzielenie przez zero (zero do potęgi ujemnej).</translation>
    </message>
    <message>
        <source>A value is not a real number (a negative base with a fractional exponent).</source>
        <translation>Wartość nie jest liczbą rzeczywistą (ujemna podstawa z wykładnikiem ułamkowym).</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Brak pamięci.</translation>
    </message>
    <message>
        <source>Unable to open it.</source>
        <translation>Nie można otworzyć pliku.</translation>
    </message>
    <message>
        <source>Result.xml holds no results.</source>
        <translation>Result.xml nie zawiera wyników.</translation>
    </message>
    <message>
        <source>Result.xml is missing: no results shown</source>
        <translation>Brak pliku Result.xml: nie wyświetlono wyników</translation>
    </message>
    <message>
        <source>Result.xml is not well-formed: no results shown</source>
        <translation>Result.xml zawiera niepoprawny XML: nie wyświetlono wyników</translation>
    </message>
    <message>
        <source>%1 is not well-formed: %2</source>
        <extracomment>%1 a document of the file, %2 what is not shown for it (&quot;no system information shown&quot;)</extracomment>
        <translation>%1 zawiera niepoprawny XML: %2</translation>
    </message>
    <message>
        <source>no system information shown</source>
        <translation>nie wyświetlono informacji o systemie</translation>
    </message>
    <message>
        <source>no run information shown</source>
        <translation>nie wyświetlono informacji o przebiegu</translation>
    </message>
    <message>
        <source>Read as a %1 result file, as what it holds says; its name says %2.</source>
        <extracomment>%1 and %2: kinds of result files (&quot;current 3DMark&quot;, &quot;3DMark 11&quot;, &quot;no kind&quot;)</extracomment>
        <translation>Odczytano jako plik wyników zgodnie z zawartością (typ: %1); typ według nazwy pliku: %2.</translation>
    </message>
    <message>
        <source>current 3DMark</source>
        <extracomment>a kind of result file: the newer 3DMark&apos;s</extracomment>
        <translation>aktualny 3DMark</translation>
    </message>
    <message>
        <source>exported</source>
        <extracomment>a kind of result file: the results the benchmark&apos;s command line exports as XML</extracomment>
        <translation>wyeksportowany</translation>
    </message>
    <message>
        <source>no kind</source>
        <extracomment>a file whose name is of no kind of result file</extracomment>
        <translation>nieokreślony</translation>
    </message>
    <message>
        <source>Only current 3DMark result files (.3dmark-result) hold monitoring data.</source>
        <translation>Dane monitorowania zawierają tylko aktualne pliki wyników 3DMark (.3dmark-result).</translation>
    </message>
    <message>
        <source>There is not enough memory to read the monitoring data.</source>
        <translation>Za mało pamięci, aby odczytać dane monitorowania.</translation>
    </message>
    <message>
        <source>Monitoring.csv has %1 columns, more than the %2 a run may record; not read.</source>
        <translation>Monitoring.csv ma za dużo kolumn: %1 (przebieg może zapisać najwyżej %2); nie odczytano pliku.</translation>
    </message>
    <message>
        <source>Monitoring.csv holds more than %1 values; not read.</source>
        <translation>Monitoring.csv zawiera za dużo wartości (ponad %1); nie odczytano pliku.</translation>
    </message>
    <message>
        <source>Monitoring.csv has no time column (BM/RunTimeSeconds:E).</source>
        <translation>Monitoring.csv nie zawiera kolumny czasu (BM/RunTimeSeconds:E).</translation>
    </message>
    <message>
        <source>The file has no monitoring data (Monitoring.csv).</source>
        <translation>Plik nie zawiera danych monitorowania (Monitoring.csv).</translation>
    </message>
    <message>
        <source>Monitoring.csv is empty.</source>
        <translation>Plik Monitoring.csv jest pusty.</translation>
    </message>
    <message>
        <source>Monitoring.csv marks %1 tests, more than the %2 a run may have; not read.</source>
        <translation>Monitoring.csv oznacza za dużo testów: %1 (przebieg może mieć najwyżej %2); nie odczytano pliku.</translation>
    </message>
    <message>
        <source>Monitoring.csv holds no samples.</source>
        <translation>Monitoring.csv nie zawiera żadnych próbek.</translation>
    </message>
    <message>
        <source>Not found at its path since %1.</source>
        <extracomment>why a run of the library is greyed: %1 is the date and time its file was missed</extracomment>
        <translation>Od %1 plik nie znajduje się w swojej lokalizacji.</translation>
    </message>
</context>
<context>
    <name>Regressions</name>
    <message>
        <source>%1 against the last %2 runs of this benchmark</source>
        <extracomment>why a run is marked: its score&apos;s difference to the earlier runs&apos;, then how many runs that is</extracomment>
        <translation>%1 względem ostatnich %2 przebiegów tego benchmarku</translation>
    </message>
    <message>
        <source>%1 against the last %2 runs of this benchmark on this %3</source>
        <extracomment>why a run is marked: its score&apos;s difference, how many runs, then the graphics card</extracomment>
        <translation>%1 względem ostatnich %2 przebiegów tego benchmarku na karcie %3</translation>
    </message>
    <message>
        <source>%1 against the last %2 runs of %3</source>
        <extracomment>why a run is marked: its score&apos;s difference, how many runs, then the benchmark</extracomment>
        <translation>%1 względem ostatnich %2 przebiegów %3</translation>
    </message>
    <message>
        <source>%1 against the last %2 runs of %3 on this %4</source>
        <extracomment>why a run is marked: its score&apos;s difference, how many runs, the benchmark, then the card</extracomment>
        <translation>%1 względem ostatnich %2 przebiegów %3 na karcie %4</translation>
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
        <translation>Nie można utworzyć pliku PDF.</translation>
    </message>
    <message>
        <source>System Information</source>
        <extracomment>the heading of the summary of the computer</extracomment>
        <translation>Informacje o systemie</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>the heading of the list of results</extracomment>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Monitoring (measured during the run, not the tests&apos; results)</source>
        <translation>Monitorowanie (pomiary w trakcie przebiegu, nie wyniki testów)</translation>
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
        <translation>Wynik grafiki</translation>
    </message>
    <message>
        <source>CPU score</source>
        <translation>Wynik CPU</translation>
    </message>
    <message>
        <source>Physics score</source>
        <translation>Wynik fizyki</translation>
    </message>
    <message>
        <source>Combined score</source>
        <translation>Wynik łączony</translation>
    </message>
    <message>
        <source>Storage score</source>
        <translation>Wynik pamięci masowej</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Frame rate stability</source>
        <translation>Stabilność liczby klatek</translation>
    </message>
    <message>
        <source>Best loop score</source>
        <translation>Wynik najlepszej pętli</translation>
    </message>
    <message>
        <source>Worst loop score</source>
        <translation>Wynik najgorszej pętli</translation>
    </message>
    <message>
        <source>Stress test result</source>
        <translation>Wynik testu obciążeniowego</translation>
    </message>
    <message>
        <source>Loops done</source>
        <translation>Wykonane pętle</translation>
    </message>
    <message>
        <source>Average frame rate</source>
        <translation>Średnia liczba klatek</translation>
    </message>
    <message>
        <source>Average bandwidth</source>
        <translation>Średnia przepustowość</translation>
    </message>
    <message>
        <source>Average access time</source>
        <translation>Średni czas dostępu</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Liczba klatek</translation>
    </message>
    <message>
        <source>Frame rate, loop average</source>
        <translation>Liczba klatek, średnia z pętli</translation>
    </message>
    <message>
        <source>CPU load</source>
        <translation>Obciążenie CPU</translation>
    </message>
    <message>
        <source>CPU utility</source>
        <translation>Wykorzystanie CPU</translation>
    </message>
    <message>
        <source>CPU power (as reported)</source>
        <translation>Moc CPU (wg czujnika)</translation>
    </message>
    <message>
        <source>CPU clock (average)</source>
        <translation>Taktowanie CPU (średnie)</translation>
    </message>
    <message>
        <source>CPU temperature (highest)</source>
        <translation>Temperatura CPU (najwyższa)</translation>
    </message>
    <message>
        <source>GPU clock</source>
        <translation>Taktowanie GPU</translation>
    </message>
    <message>
        <source>GPU temperature</source>
        <translation>Temperatura GPU</translation>
    </message>
    <message>
        <source>GPU load</source>
        <translation>Obciążenie GPU</translation>
    </message>
    <message>
        <source>Memory clock</source>
        <translation>Taktowanie pamięci</translation>
    </message>
    <message>
        <source>Fan speed</source>
        <translation>Prędkość wentylatora</translation>
    </message>
    <message>
        <source>Video memory used</source>
        <translation>Użyta pamięć wideo</translation>
    </message>
    <message>
        <source>System memory used</source>
        <translation>Użyta pamięć systemowa</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktywność</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Procesor</translation>
    </message>
    <message>
        <source>Stress test</source>
        <translation>Test obciążeniowy</translation>
    </message>
    <message>
        <source>GPU temperature rise</source>
        <translation>Wzrost temperatury GPU</translation>
    </message>
    <message>
        <source>Frame rate, average</source>
        <translation>Liczba klatek, średnia</translation>
    </message>
    <message>
        <source>Frame rate, minimum</source>
        <translation>Liczba klatek, minimalna</translation>
    </message>
    <message>
        <source>Frame rate, maximum</source>
        <translation>Liczba klatek, maksymalna</translation>
    </message>
    <message>
        <source>GPU temperature, average</source>
        <translation>Temperatura GPU, średnia</translation>
    </message>
    <message>
        <source>GPU temperature, maximum</source>
        <translation>Temperatura GPU, maksymalna</translation>
    </message>
    <message>
        <source>GPU clock, average</source>
        <translation>Taktowanie GPU, średnie</translation>
    </message>
    <message>
        <source>GPU load, average</source>
        <translation>Obciążenie GPU, średnie</translation>
    </message>
    <message>
        <source>CPU temperature, maximum</source>
        <translation>Temperatura CPU, maksymalna</translation>
    </message>
    <message>
        <source>CPU clock, average</source>
        <translation>Taktowanie CPU, średnie</translation>
    </message>
    <message>
        <source>CPU load, average</source>
        <translation>Obciążenie CPU, średnie</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Przepustowość</translation>
    </message>
    <message>
        <source>Access time</source>
        <translation>Czas dostępu</translation>
    </message>
    <message>
        <source>average</source>
        <extracomment>a column of access times, under &quot;Access time&quot;</extracomment>
        <translation>średni</translation>
    </message>
    <message>
        <source>50th percentile</source>
        <translation>Percentyl 50</translation>
    </message>
    <message>
        <source>90th percentile</source>
        <translation>Percentyl 90</translation>
    </message>
    <message>
        <source>95th percentile</source>
        <translation>Percentyl 95</translation>
    </message>
    <message>
        <source>99th percentile</source>
        <translation>Percentyl 99</translation>
    </message>
    <message>
        <source>99.99th percentile</source>
        <translation>Percentyl 99,99</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafika</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Pamięć</translation>
    </message>
    <message>
        <source>Mainboard and BIOS</source>
        <translation>Płyta główna i BIOS</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Dyski</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>System operacyjny</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>the section of the system details about the benchmark&apos;s run</extracomment>
        <translation>Przebieg</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Code name</source>
        <translation>Nazwa kodowa</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Gniazdo</translation>
    </message>
    <message>
        <source>Cores and threads</source>
        <translation>Rdzenie i wątki</translation>
    </message>
    <message>
        <source>Highest clock</source>
        <translation>Najwyższe taktowanie</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karta</translation>
    </message>
    <message>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Boost clock</source>
        <translation>Taktowanie Boost</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Sterownik</translation>
    </message>
    <message>
        <source>Driver date</source>
        <translation>Data sterownika</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>BIOS date</source>
        <translation>Data BIOS</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Magistrala</translation>
    </message>
    <message>
        <source>Resizable BAR</source>
        <translation>Resizable BAR</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Łącznie</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Taktowanie</translation>
    </message>
    <message>
        <source>Timings</source>
        <translation>Timingi</translation>
    </message>
    <message>
        <source>CAS latency</source>
        <translation>Opóźnienie CAS</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Chipset</source>
        <translation>Chipset</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Kompilacja</translation>
    </message>
    <message>
        <source>Service pack</source>
        <translation>Dodatek Service Pack</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Architektura</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Rozpoczęcie</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Zakończenie</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Testy</translation>
    </message>
    <message>
        <source>Run date</source>
        <translation>Data przebiegu</translation>
    </message>
    <message>
        <source>Graphics driver</source>
        <translation>Sterownik graficzny</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Ustawienia niestandardowe</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>Graphics API</source>
        <translation>API graficzne</translation>
    </message>
    <message>
        <source>V-sync</source>
        <translation>V-sync</translation>
    </message>
    <message>
        <source>Window</source>
        <extracomment>the run setting: windowed, full screen or borderless</extracomment>
        <translation>Tryb okna</translation>
    </message>
    <message>
        <source>Loops</source>
        <translation>Liczba pętli</translation>
    </message>
    <message>
        <source>Graphics cards</source>
        <translation>Karty graficzne</translation>
    </message>
    <message>
        <source>Display on the tested card</source>
        <translation>Ekran podłączony do testowanej karty</translation>
    </message>
    <message>
        <source>Failed</source>
        <extracomment>the run setting naming the tests that failed</extracomment>
        <translation>Niezaliczone</translation>
    </message>
    <message>
        <source>Validity</source>
        <extracomment>whether the run counts for the online ranking</extracomment>
        <translation>Ważność wyniku</translation>
    </message>
    <message>
        <source>%1 - loop %2</source>
        <extracomment>a group of results: the benchmark&apos;s name, then the loop&apos;s number</extracomment>
        <translation>%1 - pętla %2</translation>
    </message>
    <message>
        <source>%1 score</source>
        <extracomment>a result of CPU Profile: the test (&quot;Max threads&quot;, &quot;8 threads&quot;), then &quot;score&quot;</extracomment>
        <translation>%1: wynik</translation>
    </message>
    <message>
        <source>%1 time</source>
        <extracomment>a result of CPU Profile: the test (&quot;Max threads&quot;, &quot;8 threads&quot;), then &quot;time&quot;</extracomment>
        <translation>%1: czas</translation>
    </message>
    <message>
        <source>%1 bandwidth</source>
        <extracomment>a result of the Storage benchmark: the trace (&quot;Overwatch load&quot;), then &quot;bandwidth&quot;</extracomment>
        <translation>%1: przepustowość</translation>
    </message>
    <message>
        <source>%1 average access time</source>
        <extracomment>a result of the Storage benchmark: the trace (&quot;Overwatch load&quot;), then &quot;average access time&quot;</extracomment>
        <translation>%1: średni czas dostępu</translation>
    </message>
    <message>
        <source>Monitoring: %1</source>
        <extracomment>a group of the compare window: what monitoring measured in a test or a loop (&quot;Graphics test 1&quot;, &quot;Loop 3&quot;)</extracomment>
        <translation>Monitorowanie: %1</translation>
    </message>
    <message>
        <source>Core %1 clock</source>
        <extracomment>a monitoring series: the processor core&apos;s number</extracomment>
        <translation>Taktowanie rdzenia %1</translation>
    </message>
    <message>
        <source>Core %1 temperature</source>
        <extracomment>a monitoring series: the processor core&apos;s number</extracomment>
        <translation>Temperatura rdzenia %1</translation>
    </message>
    <message>
        <source>%1 temperature</source>
        <extracomment>a monitoring series of a drive: the sensor&apos;s name as the file gives it, then &quot;temperature&quot;</extracomment>
        <translation>%1: temperatura</translation>
    </message>
    <message>
        <source>Graphics card %1</source>
        <extracomment>a graphics card the file does not name: its number</extracomment>
        <translation>Karta graficzna %1</translation>
    </message>
    <message>
        <source>Drive %1</source>
        <translation>Dysk %1</translation>
    </message>
    <message>
        <source>Loop %1</source>
        <extracomment>one loop of a stress test, as a part of the monitoring</extracomment>
        <translation>Pętla %1</translation>
    </message>
    <message>
        <source>Best loop score (loop %1)</source>
        <translation>Wynik najlepszej pętli (pętla %1)</translation>
    </message>
    <message>
        <source>Worst loop score (loop %1)</source>
        <translation>Wynik najgorszej pętli (pętla %1)</translation>
    </message>
    <message>
        <source>Best loop (loop %1), measured frame rate</source>
        <translation>Najlepsza pętla (pętla %1), zmierzona liczba klatek</translation>
    </message>
    <message>
        <source>Worst loop (loop %1), measured frame rate</source>
        <translation>Najgorsza pętla (pętla %1), zmierzona liczba klatek</translation>
    </message>
    <message>
        <source>Card %1</source>
        <extracomment>one of several graphics cards of the system details</extracomment>
        <translation>Karta %1</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <extracomment>a line of the system details about one of several graphics cards: its number, then the line (&quot;Driver&quot;)</extracomment>
        <translation>Karta %1: %2</translation>
    </message>
    <message>
        <source>Module %1</source>
        <extracomment>a memory module of the system details</extracomment>
        <translation>Moduł %1</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>Ekran %1</translation>
    </message>
    <message numerus="yes">
        <source>Highest clock, %n thread(s)</source>
        <extracomment>the processor&apos;s highest clock with this many threads busy</extracomment>
        <translation>
            <numerusform>Najwyższe taktowanie, %n wątek</numerusform>
            <numerusform>Najwyższe taktowanie, %n wątki</numerusform>
            <numerusform>Najwyższe taktowanie, %n wątków</numerusform>
        </translation>
    </message>
    <message>
        <source>Threads, %1</source>
        <extracomment>the number of threads a test of the run used: the test&apos;s name</extracomment>
        <translation>Liczba wątków, %1</translation>
    </message>
</context>
<context>
    <name>ShownValues</name>
    <message>
        <source>Passed</source>
        <translation>Zaliczono</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Nie zaliczono</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>W oknie</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Borderless</source>
        <translation>Bez ramki</translation>
    </message>
    <message>
        <source>until stopped</source>
        <extracomment>the number of loops of a stress test run until the user stopped it</extracomment>
        <translation>do zatrzymania</translation>
    </message>
    <message>
        <source>scores are not comparable with default runs</source>
        <translation>wyników nie można porównywać z przebiegami na ustawieniach domyślnych</translation>
    </message>
    <message>
        <source>not recorded in the file</source>
        <translation>nie zapisano w pliku</translation>
    </message>
    <message>
        <source>The run</source>
        <extracomment>a failed test of the run, when the run as a whole failed</extracomment>
        <translation>Cały przebieg</translation>
    </message>
    <message>
        <source>Failed (code %1)</source>
        <extracomment>a test that failed with an error code</extracomment>
        <translation>Błąd (kod %1)</translation>
    </message>
    <message>
        <source>%1, pass %2: code %3</source>
        <extracomment>a failed test: its name, the loop it failed in, the error code</extracomment>
        <translation>%1, pętla %2: kod %3</translation>
    </message>
    <message>
        <source>%1: code %2</source>
        <extracomment>a failed test: its name, then the error code</extracomment>
        <translation>%1: kod %2</translation>
    </message>
    <message numerus="yes">
        <source>%n core(s), %1</source>
        <extracomment>the processor&apos;s cores and threads, &quot;8 cores, 16 threads&quot;: the cores</extracomment>
        <translation>
            <numerusform>%n rdzeń, %1</numerusform>
            <numerusform>%n rdzenie, %1</numerusform>
            <numerusform>%n rdzeni, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n core(s)</source>
        <translation>
            <numerusform>%n rdzeń</numerusform>
            <numerusform>%n rdzenie</numerusform>
            <numerusform>%n rdzeni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thread(s)</source>
        <translation>
            <numerusform>%n wątek</numerusform>
            <numerusform>%n wątki</numerusform>
            <numerusform>%n wątków</numerusform>
        </translation>
    </message>
    <message>
        <source>scale %1 %</source>
        <extracomment>a display&apos;s scale in percent</extracomment>
        <translation>skalowanie %1 %</translation>
    </message>
    <message>
        <source>%1 (now at %2)</source>
        <extracomment>a bus as the card can use it, then as it ran when it was read (&quot;PCIe 4.0 x8&quot;)</extracomment>
        <translation>%1 (obecnie %2)</translation>
    </message>
</context>
<context>
    <name>StartUpChecks</name>
    <message>
        <source>Required file is missing or currupted : %1</source>
        <extracomment>%1 is the file name of a library the program needs</extracomment>
        <translation>Brak wymaganego pliku lub plik jest uszkodzony: %1</translation>
    </message>
</context>
<context>
    <name>VirtualKeys</name>
    <message>
        <source>Backspace</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Tab</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Shift</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Shift</translation>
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
        <translation>Caps Lock</translation>
    </message>
    <message>
        <source>Esc</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>Page Up</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Page Down</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>End</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>End</translation>
    </message>
    <message>
        <source>Home</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Home</translation>
    </message>
    <message>
        <source>Left</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Strzałka w lewo</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Strzałka w górę</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Strzałka w prawo</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Strzałka w dół</translation>
    </message>
    <message>
        <source>Prnt Scrn</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Prnt Scrn</translation>
    </message>
    <message>
        <source>Insert</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Del</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Del</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Num Lock</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Scroll Lock</translation>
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
        <translation>Num Del</translation>
    </message>
    <message>
        <source>Num /</source>
        <extracomment>a key of the numeric keypad</extracomment>
        <translation>Num /</translation>
    </message>
    <message>
        <source>Key %1</source>
        <extracomment>a key without a name; %1 is its code</extracomment>
        <translation>Klawisz %1</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <extracomment>the title of the About box</extracomment>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Author :</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Website :</source>
        <translation>Witryna:</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Odwiedź %1</translation>
    </message>
    <message>
        <source>E-mail :</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Wyślij opinię</translation>
    </message>
    <message>
        <source>License :</source>
        <translation>Licencja:</translation>
    </message>
    <message>
        <source>GNU GPL 3 or later</source>
        <extracomment>the program&apos;s licence: the GNU General Public License, version 3 or any later version</extracomment>
        <translation>GNU GPL 3 lub nowsza</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Umowa licencyjna</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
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
            <numerusform>Średnia z %n przebiegu
Minimum %1
Maksimum %2
Rozrzut %3 (%4 %)</numerusform>
            <numerusform>Średnia z %n przebiegów
Minimum %1
Maksimum %2
Rozrzut %3 (%4 %)</numerusform>
            <numerusform>Średnia z %n przebiegów
Minimum %1
Maksimum %2
Rozrzut %3 (%4 %)</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare - %1</source>
        <translation>Porównanie - %1</translation>
    </message>
    <message>
        <source>Sets by folder</source>
        <translation>Zestawy według folderów</translation>
    </message>
    <message>
        <source>One column a folder: the mean of its runs</source>
        <translation>Jedna kolumna na folder: średnia z jego przebiegów</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copy the selected cells as tab-separated text (Ctrl+C)</source>
        <translation>Kopiuj zaznaczone komórki jako tekst rozdzielany tabulatorami (Ctrl+C)</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Eksportuj…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>The comparison could not be written to %1: %2</source>
        <translation>Nie można zapisać porównania w %1: %2</translation>
    </message>
    <message>
        <source>Add &amp;Files…</source>
        <translation>Dodaj &amp;pliki…</translation>
    </message>
    <message>
        <source>Add result files, each a column of its own</source>
        <translation>Dodaj pliki wyników, każdy jako osobną kolumnę</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Dodaj pliki</translation>
    </message>
    <message>
        <source>Add F&amp;older…</source>
        <translation>Dodaj &amp;folder…</translation>
    </message>
    <message>
        <source>Add every result file under a folder, as one set</source>
        <translation>Dodaj wszystkie pliki wyników z folderu jako jeden zestaw</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Dodaj folder</translation>
    </message>
    <message>
        <source>No result files were found in %1.</source>
        <translation>Nie znaleziono plików wyników w %1.</translation>
    </message>
    <message>
        <source>Make Baseline</source>
        <translation>Ustaw jako punkt odniesienia</translation>
    </message>
    <message>
        <source>Add to Set…</source>
        <translation>Dodaj do zestawu…</translation>
    </message>
    <message>
        <source>Add to Set</source>
        <translation>Dodaj do zestawu</translation>
    </message>
    <message>
        <source>The set&apos;s name (a new name makes a new set):</source>
        <translation>Nazwa zestawu (nowa nazwa tworzy nowy zestaw):</translation>
    </message>
    <message>
        <source>Take Out of the Set</source>
        <translation>Usuń z zestawu</translation>
    </message>
    <message numerus="yes">
        <source>Compare %n runs - %1</source>
        <translation>
            <numerusform>Porównanie %n przebiegu - %1</numerusform>
            <numerusform>Porównanie %n przebiegów - %1</numerusform>
            <numerusform>Porównanie %n przebiegów - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not compared:
%1</source>
        <extracomment>above the files that could not be read, one a line</extracomment>
        <translation>Nie porównano:
%1</translation>
    </message>
    <message>
        <source>The baseline</source>
        <translation>Punkt odniesienia</translation>
    </message>
    <message>
        <source>Click to make it the baseline</source>
        <translation>Kliknij, aby ustawić jako punkt odniesienia</translation>
    </message>
    <message numerus="yes">
        <source>(%n runs)</source>
        <extracomment>under a column&apos;s title: the runs of a set</extracomment>
        <translation>
            <numerusform>(%n przebieg)</numerusform>
            <numerusform>(%n przebiegi)</numerusform>
            <numerusform>(%n przebiegów)</numerusform>
        </translation>
    </message>
    <message>
        <source>baseline</source>
        <extracomment>under a column&apos;s title: the others are measured against this column</extracomment>
        <translation>punkt odniesienia</translation>
    </message>
</context>
<context>
    <name>frmLibrary</name>
    <message>
        <source>Library - %1</source>
        <translation>Biblioteka - %1</translation>
    </message>
    <message>
        <source>&amp;Add Folder…</source>
        <translation>&amp;Dodaj folder…</translation>
    </message>
    <message>
        <source>Every result file under a folder joins the library, and new ones as they come</source>
        <translation>Wszystkie pliki wyników z folderu trafiają do biblioteki, a nowe – w miarę ich pojawiania się</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Dodaj folder</translation>
    </message>
    <message>
        <source>&amp;Rescan</source>
        <translation>&amp;Skanuj ponownie</translation>
    </message>
    <message>
        <source>Read what is new or changed in the library&apos;s folders</source>
        <translation>Odczytaj nowe i zmienione pliki w folderach biblioteki</translation>
    </message>
    <message>
        <source>Search: words, gpu:4070, driver:561, score:&gt;12000, after:2025-01-01</source>
        <extracomment>keep gpu:, driver:, score: and after: as they are: the search knows its fields by these names</extracomment>
        <translation>Szukaj: słowa, gpu:4070, driver:561, score:&gt;12000, after:2025-01-01</translation>
    </message>
    <message>
        <source>E&amp;xport…</source>
        <translation>&amp;Eksportuj…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>The runs could not be written to %1: %2</source>
        <translation>Nie można zapisać przebiegów w %1: %2</translation>
    </message>
    <message>
        <source>&amp;Group by benchmark</source>
        <translation>&amp;Grupuj według benchmarków</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Trend of</source>
        <extracomment>before the list of values to chart: the score, or any value of the benchmark&apos;s runs</extracomment>
        <translation>Trend:</translation>
    </message>
    <message numerus="yes">
        <source>Library (%n runs) - %1</source>
        <translation>
            <numerusform>Biblioteka (%n przebieg) - %1</numerusform>
            <numerusform>Biblioteka (%n przebiegi) - %1</numerusform>
            <numerusform>Biblioteka (%n przebiegów) - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No runs yet: Add Folder… to begin.</source>
        <extracomment>&quot;Add Folder…&quot; is the button of that name</extracomment>
        <translation>Brak przebiegów: aby zacząć, kliknij „Dodaj folder…”.</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>the value charted when the benchmark names its score none</extracomment>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>All runs</source>
        <extracomment>the line through every run of the chart</extracomment>
        <translation>Wszystkie przebiegi</translation>
    </message>
    <message>
        <source>Fell behind</source>
        <extracomment>the rings around the runs that scored well below the ones before</extracomment>
        <translation>Poniżej normy</translation>
    </message>
    <message>
        <source>(no card named)</source>
        <translation>(nie podano karty)</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>Po&amp;równaj</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <extracomment>a verb: open the run&apos;s file in the main window</extracomment>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>Show &amp;Monitoring</source>
        <translation>Pokaż &amp;monitorowanie</translation>
    </message>
    <message>
        <source>Open Containing &amp;Folder</source>
        <translation>Otwórz &amp;folder z plikiem</translation>
    </message>
    <message>
        <source>&amp;Remove from Library</source>
        <translation>&amp;Usuń z biblioteki</translation>
    </message>
    <message>
        <source>The runs could not be taken out of the library: %1</source>
        <translation>Nie można usunąć przebiegów z biblioteki: %1</translation>
    </message>
    <message>
        <source>The folder could not be added to the library: %1</source>
        <translation>Nie można dodać folderu do biblioteki: %1</translation>
    </message>
    <message>
        <source>Reading the folders…</source>
        <translation>Odczytywanie folderów…</translation>
    </message>
    <message>
        <source>%1: the folder cannot be read.</source>
        <translation>%1: nie można odczytać folderu.</translation>
    </message>
    <message>
        <source>The library could not be written: %1</source>
        <translation>Nie można zapisać biblioteki: %1</translation>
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
        <translation>Właściwość</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>frmMonitoring</name>
    <message>
        <source>Monitoring - %1</source>
        <translation>Monitorowanie - %1</translation>
    </message>
    <message>
        <source>Series</source>
        <extracomment>the header of the list of measured series (temperatures, clocks, frame rate)</extracomment>
        <translation>Serie danych</translation>
    </message>
    <message>
        <source>Measured during the run: these are not the tests&apos; results.</source>
        <translation>Zmierzono w trakcie przebiegu: to nie są wyniki testów.</translation>
    </message>
    <message>
        <source>Save as &amp;PNG…</source>
        <translation>Zapisz jako &amp;PNG…</translation>
    </message>
    <message>
        <source>Save as S&amp;VG…</source>
        <translation>Zapisz jako S&amp;VG…</translation>
    </message>
    <message>
        <source>&amp;Whole Run</source>
        <extracomment>shows the charts over the whole run again, after a zoom</extracomment>
        <translation>&amp;Cały przebieg</translation>
    </message>
    <message>
        <source>%1 - Monitoring - %2</source>
        <extracomment>%1 is the result file&apos;s name, %2 the program&apos;s</extracomment>
        <translation>%1 - Monitorowanie - %2</translation>
    </message>
    <message>
        <source>The file has no monitoring series to chart.</source>
        <translation>Plik nie zawiera serii danych monitorowania do wykreślenia.</translation>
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
        <translation>Ślad</translation>
    </message>
    <message>
        <source>Save Charts</source>
        <translation>Zapisz wykresy</translation>
    </message>
    <message>
        <source>The charts could not be written to %1.</source>
        <translation>Nie można zapisać wykresów w %1.</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Associate all result files with %1</source>
        <translation>Skojarz wszystkie pliki wyników z %1</translation>
    </message>
    <message>
        <source>Open *.3dr, *.pcr, *.3dmark-result and *.3dmark-11-result files with %1 from the desktop</source>
        <translation>Otwieraj pliki *.3dr, *.pcr, *.3dmark-result i *.3dmark-11-result z pulpitu w %1</translation>
    </message>
    <message>
        <source>Add every file opened to the library</source>
        <translation>Dodawaj każdy otwarty plik do biblioteki</translation>
    </message>
    <message>
        <source>Files opened here join the library&apos;s list of runs (View &gt; Library)</source>
        <translation>Otwarte tutaj pliki trafiają na listę przebiegów biblioteki (Widok &gt; Biblioteka)</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Język:</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>the language of the windows: the desktop&apos;s own</extracomment>
        <translation>Systemowy</translation>
    </message>
    <message>
        <source>Takes effect when %1 starts again.</source>
        <translation>Zmiana zacznie obowiązywać po ponownym uruchomieniu %1.</translation>
    </message>
    <message>
        <source>Every window&apos;s texts are made in the language once, when the program starts.</source>
        <translation>Teksty wszystkich okien są tworzone w wybranym języku raz, podczas uruchamiania programu.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>frmSystemDetails</name>
    <message>
        <source>System Details - %1</source>
        <translation>Szczegóły systemu - %1</translation>
    </message>
    <message>
        <source>Find a line</source>
        <translation>Znajdź wiersz</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Kopiuj wszystko</translation>
    </message>
    <message>
        <source>Copy every line as plain text</source>
        <translation>Kopiuj wszystkie wiersze jako zwykły tekst</translation>
    </message>
    <message>
        <source>Item</source>
        <extracomment>a column of the system details: what a line names</extracomment>
        <translation>Element</translation>
    </message>
    <message>
        <source>Value</source>
        <extracomment>a column of the system details: a line&apos;s value</extracomment>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>%1 - System Details - %2</source>
        <translation>%1 - Szczegóły systemu - %2</translation>
    </message>
</context>
<context>
    <name>mAppCommandBar</name>
    <message>
        <source> &amp;File </source>
        <extracomment>a menu of the menu bar; the spaces around it are its margins</extracomment>
        <translation> &amp;Plik </translation>
    </message>
    <message>
        <source> &amp;Tools </source>
        <extracomment>a menu of the menu bar; the spaces around it are its margins</extracomment>
        <translation> &amp;Narzędzia </translation>
    </message>
    <message>
        <source> &amp;View </source>
        <extracomment>a menu of the menu bar; the spaces around it are its margins</extracomment>
        <translation> &amp;Widok </translation>
    </message>
    <message>
        <source> &amp;Help </source>
        <extracomment>a menu of the menu bar; the spaces around it are its margins</extracomment>
        <translation> Pomo&amp;c </translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Otwórz…</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>a verb: open a result file</extracomment>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Open in &amp;New Window…</source>
        <translation>Otwórz w &amp;nowym oknie…</translation>
    </message>
    <message>
        <source>Open in New Window</source>
        <translation>Otwórz w nowym oknie</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>a verb: close the result file shown</extracomment>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>a verb: close the result file shown</extracomment>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Zapisz &amp;jako…</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Eksportuj…</translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>a verb: export the result file shown</extracomment>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drukuj…</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>a verb: print the result file shown</extracomment>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Zakończ %1</translation>
    </message>
    <message>
        <source>C&amp;lear Recent Files</source>
        <translation>Wyczyść &amp;listę ostatnich plików</translation>
    </message>
    <message>
        <source>&amp;Options…</source>
        <translation>O&amp;pcje…</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>&amp;Monitoring</source>
        <extracomment>the window of what was measured during a run</extracomment>
        <translation>&amp;Monitorowanie</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <extracomment>the window of what was measured during a run</extracomment>
        <translation>Monitorowanie</translation>
    </message>
    <message>
        <source>Co&amp;mpare…</source>
        <translation>Po&amp;równaj…</translation>
    </message>
    <message>
        <source>Compare</source>
        <extracomment>a verb: show runs side by side</extracomment>
        <translation>Porównaj</translation>
    </message>
    <message>
        <source>System &amp;Details</source>
        <translation>&amp;Szczegóły systemu</translation>
    </message>
    <message>
        <source>System Details</source>
        <translation>Szczegóły systemu</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>&amp;Biblioteka</translation>
    </message>
    <message>
        <source>Library: every run of your folders</source>
        <translation>Biblioteka: wszystkie przebiegi z Twoich folderów</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>the help&apos;s table of contents</extracomment>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Spis treści pomocy</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <extracomment>a verb: search the help</extracomment>
        <translation>&amp;Wyszukaj</translation>
    </message>
    <message>
        <source>&amp;Online Help…</source>
        <translation>Pomoc w &amp;internecie…</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Pomoc w internecie</translation>
    </message>
    <message>
        <source>Support and &amp;Questions</source>
        <translation>Wsparcie i &amp;pytania</translation>
    </message>
    <message>
        <source>Send &amp;Feedback…</source>
        <translation>Wyślij opi&amp;nię…</translation>
    </message>
    <message>
        <source>&amp;License Agreement</source>
        <translation>&amp;Umowa licencyjna</translation>
    </message>
    <message>
        <source>&amp;Registration…</source>
        <translation>&amp;Rejestracja…</translation>
    </message>
    <message>
        <source>Do&amp;nate…</source>
        <translation>Przekaż &amp;darowiznę…</translation>
    </message>
    <message>
        <source>Ac&amp;knowladgements</source>
        <translation>Podzię&amp;kowania</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>&amp;O programie %1</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>the menu bar&apos;s name, in the list its overflow button shows</extracomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>%1: only current 3DMark result files (.3dmark-result) hold monitoring data</source>
        <translation>%1: dane monitorowania zawierają tylko aktualne pliki wyników 3DMark (.3dmark-result)</translation>
    </message>
</context>
<context>
    <name>mAppCommon</name>
    <message>
        <source>Ready</source>
        <extracomment>the status bar when no file is open</extracomment>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>All Supported Files (*.3dr;*.pcr;*.3dmark-result;*.3dmark-11-result)</source>
        <extracomment>a choice of the Open dialog; keep the patterns in brackets as they are, with no full stop before them</extracomment>
        <translation>Wszystkie obsługiwane pliki (*.3dr;*.pcr;*.3dmark-result;*.3dmark-11-result)</translation>
    </message>
    <message>
        <source>3DMark Result Files (*.3dr)</source>
        <extracomment>a choice of the Open dialog; keep the patterns in brackets as they are, with no full stop before them</extracomment>
        <translation>Pliki wyników 3DMark (*.3dr)</translation>
    </message>
    <message>
        <source>PCMark Result Files (*.pcr)</source>
        <extracomment>a choice of the Open dialog; keep the patterns in brackets as they are, with no full stop before them</extracomment>
        <translation>Pliki wyników PCMark (*.pcr)</translation>
    </message>
    <message>
        <source>3DMark Result Files (*.3dmark-result;*.3dmark-11-result)</source>
        <extracomment>a choice of the Open dialog; keep the patterns in brackets as they are, with no full stop before them</extracomment>
        <translation>Pliki wyników 3DMark (*.3dmark-result;*.3dmark-11-result)</translation>
    </message>
    <message>
        <source>Exported results (*.xml)</source>
        <extracomment>a choice of the Open dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>Wyeksportowane wyniki (*.xml)</translation>
    </message>
    <message>
        <source>All files</source>
        <extracomment>a choice of the Open dialog: files of any name</extracomment>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>the title of the dialog that opens a result file</extracomment>
        <translation>Otwórz</translation>
    </message>
</context>
<context>
    <name>mAppReadMark</name>
    <message>
        <source>Unable to open %1</source>
        <extracomment>the headline of a message; %1 is the file&apos;s name</extracomment>
        <translation>Nie można otworzyć %1</translation>
    </message>
    <message>
        <source>Processing ..</source>
        <extracomment>the status bar while a file is read</extracomment>
        <translation>Przetwarzanie...</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>the window&apos;s caption: the file&apos;s name, then the program&apos;s name</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Ready</source>
        <extracomment>the status bar when no file is being read</extracomment>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>mAppSupport</name>
    <message>
        <source>Thank you in advance for your support! <byte value="xd"/>
<byte value="xd"/>
Click OK to continue ..</source>
        <translation>Z góry dziękujemy za wsparcie! <byte value="xd"/>
<byte value="xd"/>
Kliknij OK, aby kontynuować...</translation>
    </message>
    <message>
        <source>Thank you .. but you don&apos;t have to!<byte value="xd"/>
<byte value="xd"/>
%1 is freeware. Feel free to use and give this program to anyone you know.<byte value="xd"/>
Your donation or feedback would be greatly appreciated. Enjoy...</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Dziękujemy... ale nie musisz!<byte value="xd"/>
<byte value="xd"/>
%1 jest programem darmowym. Możesz swobodnie go używać i przekazywać każdemu, kogo znasz.<byte value="xd"/>
Będziemy bardzo wdzięczni za darowiznę lub opinię. Miłego korzystania...</translation>
    </message>
</context>
<context>
    <name>mAppWriteMark</name>
    <message>
        <source>Saved as %1; no program is set up to show it.</source>
        <translation>Zapisano jako %1; nie skonfigurowano programu do jego wyświetlania.</translation>
    </message>
    <message>
        <source>Saved as %1.

No program is set up to show it.</source>
        <translation>Zapisano jako %1.

Nie skonfigurowano programu do jego wyświetlania.</translation>
    </message>
    <message>
        <source>System Information</source>
        <extracomment>the heading of the report&apos;s summary of the computer</extracomment>
        <translation>Informacje o systemie</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>the heading of the report&apos;s list of results</extracomment>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Generated by %1 %2 on %3</source>
        <extracomment>the report&apos;s last line: the program&apos;s name, its version, then the date and time</extracomment>
        <translation>Wygenerowano przez %1 %2, %3</translation>
    </message>
    <message>
        <source>Text Documents (*.txt)</source>
        <extracomment>a choice of the Export dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>Dokumenty tekstowe (*.txt)</translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>the title of the dialog that exports the result</extracomment>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>%1 is the result file shown; the report is not written over it.</source>
        <translation>%1 to wyświetlany plik wyników; raport nie zostanie zapisany w jego miejsce.</translation>
    </message>
    <message>
        <source>The report could not be written to %1: %2</source>
        <translation>Nie można zapisać raportu w %1: %2</translation>
    </message>
    <message>
        <source>3DMark Result Files (*.3dr)</source>
        <extracomment>the file type of the Save As dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>Pliki wyników 3DMark (*.3dr)</translation>
    </message>
    <message>
        <source>PCMark Result Files (*.pcr)</source>
        <extracomment>the file type of the Save As dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>Pliki wyników PCMark (*.pcr)</translation>
    </message>
    <message>
        <source>3DMark Result Files (*.3dmark-result)</source>
        <extracomment>the file type of the Save As dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>Pliki wyników 3DMark (*.3dmark-result)</translation>
    </message>
    <message>
        <source>3DMark 11 Result Files (*.3dmark-11-result)</source>
        <extracomment>the file type of the Save As dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>Pliki wyników 3DMark 11 (*.3dmark-11-result)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
</context>
<context>
    <name>mErrorAPI</name>
    <message>
        <source>Unknown error.</source>
        <translation>Nieznany błąd.</translation>
    </message>
</context>
<context>
    <name>mFileAssociate</name>
    <message>
        <source>Unable to create association: %1</source>
        <translation>Nie można utworzyć skojarzenia: %1</translation>
    </message>
    <message>
        <source>Unable to remove association: %1</source>
        <translation>Nie można usunąć skojarzenia: %1</translation>
    </message>
    <message>
        <source>Unable to create association: %1<byte value="xd"/>
Try to run %2 as administrator.</source>
        <extracomment>%1 is the system&apos;s reason, which ends with a line break; %2 is the program&apos;s name</extracomment>
        <translation>Nie można utworzyć skojarzenia: %1<byte value="xd"/>
Spróbuj uruchomić %2 jako administrator.</translation>
    </message>
    <message>
        <source>Unable to remove association: %1<byte value="xd"/>
Try to run %2 as administrator.</source>
        <extracomment>%1 is the system&apos;s reason, which ends with a line break; %2 is the program&apos;s name</extracomment>
        <translation>Nie można usunąć skojarzenia: %1<byte value="xd"/>
Spróbuj uruchomić %2 jako administrator.</translation>
    </message>
    <message>
        <source>Nothing was changed: the request for administrator rights was cancelled.</source>
        <translation>Niczego nie zmieniono: żądanie uprawnień administratora zostało anulowane.</translation>
    </message>
    <message>
        <source>Nothing was changed: administrator rights were not given.</source>
        <translation>Niczego nie zmieniono: nie przyznano uprawnień administratora.</translation>
    </message>
    <message>
        <source>The run with administrator rights failed (exit status %1).</source>
        <translation>Uruchomienie z uprawnieniami administratora nie powiodło się (kod zakończenia %1).</translation>
    </message>
    <message>
        <source>3DMark result file</source>
        <translation>Plik wyników 3DMark</translation>
    </message>
    <message>
        <source>PCMark result file</source>
        <translation>Plik wyników PCMark</translation>
    </message>
    <message>
        <source>3DMark result file (current versions)</source>
        <translation>Plik wyników 3DMark (aktualne wersje)</translation>
    </message>
    <message>
        <source>3DMark 11 result file</source>
        <translation>Plik wyników 3DMark 11</translation>
    </message>
</context>
<context>
    <name>mHTMLHelp</name>
    <message>
        <source>Unable to initialize the help system.<byte value="xd"/>
<byte value="xd"/>
To display HTML Help, your computer must have both HTML Help components and Microsoft Internet Explorer layout engine components installed.</source>
        <translation>Nie można zainicjować systemu pomocy.<byte value="xd"/>
<byte value="xd"/>
Aby wyświetlić Pomoc HTML, na komputerze muszą być zainstalowane zarówno składniki HTML Help, jak i składniki aparatu układu programu Microsoft Internet Explorer.</translation>
    </message>
</context>
<context>
    <name>mShellObj</name>
    <message>
        <source>No program is set up to open %1.</source>
        <translation>Nie skonfigurowano programu do otwierania %1.</translation>
    </message>
    <message>
        <source>This needs administrator rights, and pkexec, the program that asks for them, is not installed.</source>
        <translation>Wymaga to uprawnień administratora, a program pkexec, który o nie prosi, nie jest zainstalowany.</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2</source>
        <translation>Nie można skopiować %1: %2</translation>
    </message>
    <message>
        <source>%1 is the file itself; a file cannot be copied onto itself.</source>
        <translation>%1 to ten sam plik; nie można skopiować pliku na niego samego.</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 już istnieje.<byte value="xd"/>
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>Copying ...</source>
        <extracomment>the title of the progress of a file&apos;s copy</extracomment>
        <translation>Kopiowanie...</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2: %3</source>
        <translation>Nie można skopiować %1 do %2: %3</translation>
    </message>
</context>
<context>
    <name>mSystemFolder</name>
    <message>
        <source>The temporary folder %1 cannot be used: %2.</source>
        <extracomment>%2 is the system&apos;s reason</extracomment>
        <translation>Nie można użyć folderu tymczasowego %1: %2.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used: it is not a folder.</source>
        <translation>Nie można użyć folderu tymczasowego %1: to nie jest folder.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used: it belongs to another user.</source>
        <translation>Nie można użyć folderu tymczasowego %1: należy do innego użytkownika.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used: others may use it too.</source>
        <translation>Nie można użyć folderu tymczasowego %1: mogą z niego korzystać również inni użytkownicy.</translation>
    </message>
</context>
</TS>
