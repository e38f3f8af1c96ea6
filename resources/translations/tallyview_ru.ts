<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
        <translation>&amp;Добавить или удалить кнопки</translation>
    </message>
    <message>
        <source>CommandBar Name</source>
        <extracomment>stands for the name of a toolbar</extracomment>
        <translation>Имя панели команд</translation>
    </message>
    <message>
        <source>&amp;Customise…</source>
        <translation>Н&amp;астройка…</translation>
    </message>
    <message>
        <source>&amp;Reset Toolbar</source>
        <translation>С&amp;бросить панель инструментов</translation>
    </message>
</context>
<context>
    <name>CompareOutput</name>
    <message>
        <source>Not compared: %1</source>
        <extracomment>%1 is a file&apos;s name and why it could not be read</extracomment>
        <translation>Не сравнивался: %1</translation>
    </message>
    <message>
        <source>%1 (%2 runs)</source>
        <extracomment>a column of runs averaged: its title, then how many runs it holds (always two or more)</extracomment>
        <translation>%1 (прогонов: %2)</translation>
    </message>
    <message>
        <source>the baseline; the differences are in percent of it, those of temperatures in degrees.</source>
        <extracomment>the note under the table, after the &quot;*&quot; that marks the column the others are compared with</extracomment>
        <translation>эталон; разница указана в процентах от него, для температур — в градусах.</translation>
    </message>
</context>
<context>
    <name>DesktopFiles</name>
    <message>
        <source>Benchmark Result Viewer</source>
        <translation>Просмотр результатов бенчмарков</translation>
    </message>
    <message>
        <source>View 3DMark and PCMark result files</source>
        <translation>Просмотр файлов результатов 3DMark и PCMark</translation>
    </message>
    <message>
        <source>benchmark;3DMark;PCMark;results;report;</source>
        <extracomment>search words of the desktop&apos;s menu, each ending in a semicolon; keep 3DMark and PCMark</extracomment>
        <translation>бенчмарк;3DMark;PCMark;результаты;отчёт;производительность;benchmark;</translation>
    </message>
    <message>
        <source>Tallyview opens the result files that the benchmark programs 3DMark and PCMark save, from the .3dr and .pcr files of the 2003 to 2006 generations to the .3dmark-result and .3dmark-11-result files of today, and shows the machine&apos;s system summary and every score and test result in one window.</source>
        <translation>Tallyview открывает файлы результатов, которые сохраняют бенчмарки 3DMark и PCMark, — от файлов .3dr и .pcr поколений 2003–2006 годов до современных файлов .3dmark-result и .3dmark-11-result — и показывает в одном окне сводку сведений о системе компьютера, все оценки и результаты тестов.</translation>
    </message>
    <message>
        <source>It exports the results as a fixed-column text report, as CSV for spreadsheets or as JSON for scripts, prints the report, saves copies of result files and comes with a help file. The tool tallyview-report does the same without a window, for any number of files at once.</source>
        <translation>Программа экспортирует результаты в виде текстового отчёта с фиксированными столбцами, в CSV для электронных таблиц или в JSON для скриптов, печатает отчёт, сохраняет копии файлов результатов и поставляется с файлом справки. Утилита tallyview-report делает то же самое без окна, сразу для любого количества файлов.</translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>System Model</source>
        <translation>Модель системы</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Процессор</translation>
    </message>
    <message>
        <source>Physical Memory</source>
        <translation>Физическая память</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>Видеокарта</translation>
    </message>
    <message>
        <source>Video Memory</source>
        <translation>Видеопамять</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Операционная система</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
</context>
<context>
    <name>FreedesktopAssociations</name>
    <message>
        <source>%1 is a link to %2, which does not exist; nothing was changed.</source>
        <translation>%1 — ссылка на несуществующий объект %2; ничего не изменено.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>%1 Help</source>
        <extracomment>the window title: the program&apos;s name, then &quot;Help&quot;</extracomment>
        <translation>Справка %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>a tab of the help window: the table of contents</extracomment>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>Type the keyword to find</source>
        <translation>Введите ключевое слово для поиска</translation>
    </message>
    <message>
        <source>Index</source>
        <extracomment>a tab of the help window: the keywords of the help file, A to Z</extracomment>
        <translation>Указатель</translation>
    </message>
    <message>
        <source>Type the words to search for</source>
        <translation>Введите слова для поиска</translation>
    </message>
    <message>
        <source>List Topics</source>
        <translation>Показать разделы</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>a tab of the help window: a search of the pages&apos; words (a noun)</extracomment>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; cannot be opened.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Не удаётся открыть файл справки &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No topics found.</source>
        <translation>Разделы не найдены.</translation>
    </message>
</context>
<context>
    <name>LibraryIndexer</name>
    <message>
        <source>, %1 renamed or moved</source>
        <extracomment>added to the summary of reading the library&apos;s folders, its separator first</extracomment>
        <translation>, переименовано или перемещено: %1</translation>
    </message>
    <message>
        <source>, %1 gone</source>
        <extracomment>added to the summary of reading the library&apos;s folders, its separator first: runs whose files went</extracomment>
        <translation>, исчезло: %1</translation>
    </message>
    <message>
        <source>; %1 could not be read</source>
        <extracomment>added to the summary of reading the library&apos;s folders, its separator first: files that could not be read</extracomment>
        <translation>; не удалось прочитать: %1</translation>
    </message>
    <message>
        <source>; stopped</source>
        <extracomment>ends the summary of reading the library&apos;s folders when the user stopped it, its separator first</extracomment>
        <translation>; остановлено</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s): %1 read, %2 unchanged</source>
        <extracomment>the summary of reading the library&apos;s folders: files found, then how many of them were read or unchanged</extracomment>
        <translation>
            <numerusform>Файлов: %n, прочитано: %1, без изменений: %2</numerusform>
            <numerusform>Файлов: %n, прочитано: %1, без изменений: %2</numerusform>
            <numerusform>Файлов: %n, прочитано: %1, без изменений: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n folder(s) could not be listed</source>
        <extracomment>added to the summary of reading the library&apos;s folders, its separator first</extracomment>
        <translation>
            <numerusform>; не удалось просмотреть папок: %n</numerusform>
            <numerusform>; не удалось просмотреть папок: %n</numerusform>
            <numerusform>; не удалось просмотреть папок: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryModel</name>
    <message>
        <source>Date</source>
        <extracomment>a column of the runs table: when the run was made</extracomment>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <extracomment>a column of the runs table: the benchmark that was run</extracomment>
        <translation>Бенчмарк</translation>
    </message>
    <message>
        <source>Preset</source>
        <extracomment>a column of the runs table: the benchmark&apos;s settings (Performance, Extreme)</extracomment>
        <translation>Предустановка</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>a column of the runs table: the run&apos;s score</extracomment>
        <translation>Оценка</translation>
    </message>
    <message>
        <source>Graphics card</source>
        <extracomment>a column of the runs table: the graphics card</extracomment>
        <translation>Видеокарта</translation>
    </message>
    <message>
        <source>Driver</source>
        <extracomment>a column of the runs table: the graphics driver&apos;s version</extracomment>
        <translation>Драйвер</translation>
    </message>
    <message>
        <source>Processor</source>
        <extracomment>a column of the runs table: the processor</extracomment>
        <translation>Процессор</translation>
    </message>
    <message>
        <source>Memory</source>
        <extracomment>a column of the runs table: the computer&apos;s memory</extracomment>
        <translation>Память</translation>
    </message>
    <message>
        <source>Operating system</source>
        <extracomment>a column of the runs table: the operating system</extracomment>
        <translation>Операционная система</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>a column of the runs table: the result file&apos;s name</extracomment>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Folder</source>
        <extracomment>a column of the runs table: the folder the result file is in</extracomment>
        <translation>Папка</translation>
    </message>
    <message>
        <source>(no benchmark)</source>
        <extracomment>the group of the runs whose file names no benchmark</extracomment>
        <translation>(без бенчмарка)</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %Ln runs</source>
        <extracomment>a group&apos;s row: the benchmark, then how many runs it holds</extracomment>
        <translation>
            <numerusform>%1 — %Ln прогон</numerusform>
            <numerusform>%1 — %Ln прогона</numerusform>
            <numerusform>%1 — %Ln прогонов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryQuery</name>
    <message>
        <source>%1: wants a value (%1:...)</source>
        <extracomment>a search&apos;s field with nothing after its colon; %1 is the field&apos;s name as typed, never translated</extracomment>
        <translation>%1: требуется значение (%1:...)</translation>
    </message>
    <message>
        <source>score: wants a number, with &lt; &gt; &lt;= &gt;= before it if you like (score:&gt;12000)</source>
        <extracomment>keep &quot;score:&quot; as it is: the search knows the field by that name</extracomment>
        <translation>score: требуется число, при желании с &lt; &gt; &lt;= &gt;= перед ним (score:&gt;12000)</translation>
    </message>
    <message>
        <source>%1: wants a date (%1:2025-01-01)</source>
        <extracomment>%1 is the field&apos;s name as typed (&quot;after&quot; or &quot;before&quot;), never translated</extracomment>
        <translation>%1: требуется дата (%1:2025-01-01)</translation>
    </message>
</context>
<context>
    <name>LibraryStore</name>
    <message>
        <source>The folder of %1 cannot be made.</source>
        <translation>Не удаётся создать папку для %1.</translation>
    </message>
    <message>
        <source>The library %1 cannot be opened: %2</source>
        <translation>Не удаётся открыть библиотеку %1: %2</translation>
    </message>
    <message>
        <source>The library %1 is not a library of Tallyview.</source>
        <translation>Библиотека %1 не является библиотекой Tallyview.</translation>
    </message>
    <message>
        <source>The library %1 is made by a newer Tallyview (version %2).</source>
        <extracomment>%2 is the version of the program that made the library</extracomment>
        <translation>Библиотека %1 создана более новой версией Tallyview (версия %2).</translation>
    </message>
    <message>
        <source>The library %1 is damaged (%2).</source>
        <extracomment>%2 is what the check of the database found</extracomment>
        <translation>Библиотека %1 повреждена (%2).</translation>
    </message>
    <message>
        <source>The library %1 is not a library of Tallyview, and it cannot be moved aside.</source>
        <translation>Библиотека %1 не является библиотекой Tallyview, и её не удаётся переместить.</translation>
    </message>
    <message>
        <source>The library %1 is made by a newer Tallyview (version %2), and it cannot be moved aside.</source>
        <extracomment>%2 is the version of the program that made the library</extracomment>
        <translation>Библиотека %1 создана более новой версией Tallyview (версия %2), и её не удаётся переместить.</translation>
    </message>
    <message>
        <source>The library %1 is damaged (%2), and it cannot be moved aside.</source>
        <extracomment>%2 is what the check of the database found</extracomment>
        <translation>Библиотека %1 повреждена (%2), и её не удаётся переместить.</translation>
    </message>
    <message>
        <source>The library %1 was not a library of Tallyview; it was moved to %2 and a new one was made.</source>
        <extracomment>%2 is where the file was moved</extracomment>
        <translation>Библиотека %1 не являлась библиотекой Tallyview; она перемещена в %2, и создана новая.</translation>
    </message>
    <message>
        <source>The library %1 was made by a newer Tallyview (version %2); it was moved to %3 and a new one was made.</source>
        <extracomment>%2 is the version of the program that made the library, %3 where the file was moved</extracomment>
        <translation>Библиотека %1 была создана более новой версией Tallyview (версия %2); она перемещена в %3, и создана новая.</translation>
    </message>
    <message>
        <source>The library %1 was damaged (%2); it was moved to %3 and a new one was made.</source>
        <extracomment>%2 is what the check of the database found, %3 where the file was moved</extracomment>
        <translation>Библиотека %1 была повреждена (%2); она перемещена в %3, и создана новая.</translation>
    </message>
    <message>
        <source>The library %1 cannot be made.</source>
        <translation>Не удаётся создать библиотеку %1.</translation>
    </message>
    <message>
        <source>A value&apos;s name was not kept.</source>
        <translation>Имя значения не было сохранено.</translation>
    </message>
</context>
<context>
    <name>Monitoring</name>
    <message>
        <source>FPS avg</source>
        <translation>FPS сред.</translation>
    </message>
    <message>
        <source>FPS min</source>
        <translation>FPS мин.</translation>
    </message>
    <message>
        <source>FPS max</source>
        <translation>FPS макс.</translation>
    </message>
    <message>
        <source>GPU MHz avg</source>
        <translation>GPU MHz сред.</translation>
    </message>
    <message>
        <source>GPU load % avg</source>
        <translation>Загрузка GPU % сред.</translation>
    </message>
    <message>
        <source>CPU MHz avg</source>
        <translation>CPU MHz сред.</translation>
    </message>
    <message>
        <source>CPU load % avg</source>
        <translation>Загрузка CPU % сред.</translation>
    </message>
    <message>
        <source>GPU °C avg</source>
        <translation>GPU °C сред.</translation>
    </message>
    <message>
        <source>GPU °C max</source>
        <translation>GPU °C макс.</translation>
    </message>
    <message>
        <source>CPU °C max</source>
        <translation>CPU °C макс.</translation>
    </message>
</context>
<context>
    <name>MonitoringCharts</name>
    <message>
        <source>value</source>
        <extracomment>the title of a chart&apos;s value axis when its series have no unit</extracomment>
        <translation>значение</translation>
    </message>
</context>
<context>
    <name>MonitoringOutput</name>
    <message>
        <source>loop %1: score %2 (%3 FPS measured)</source>
        <extracomment>one loop of a stress test: its number, its score, then the frame rate measured in it</extracomment>
        <translation>цикл %1: оценка %2 (измерено %3 FPS)</translation>
    </message>
    <message>
        <source>loop %1: score %2</source>
        <extracomment>one loop of a stress test: its number, then its score</extracomment>
        <translation>цикл %1: оценка %2</translation>
    </message>
    <message>
        <source>loop %1: %2 FPS measured</source>
        <extracomment>one loop of a stress test: its number, then the frame rate measured in it</extracomment>
        <translation>цикл %1: измерено %2 FPS</translation>
    </message>
    <message>
        <source>loop %1: </source>
        <extracomment>one loop of a stress test of which nothing is known but its number</extracomment>
        <translation>цикл %1: </translation>
    </message>
    <message>
        <source>Stress test: best %1, worst %2, frame rate stability %3 %</source>
        <extracomment>%1 and %2: the best and the worst loop (&quot;loop 3: score 3,660&quot;); %3 the stability in percent</extracomment>
        <translation>Стресс-тест: лучший %1, худший %2, стабильность частоты кадров %3 %</translation>
    </message>
    <message>
        <source>Stress test: best %1, worst %2, frame rate stability %3 %, GPU temperature %4 °C higher in the last loop</source>
        <extracomment>%1 and %2: the best and the worst loop (&quot;loop 3: score 3,660&quot;); %3 the stability; %4 the temperature&apos;s rise</extracomment>
        <translation>Стресс-тест: лучший %1, худший %2, стабильность частоты кадров %3 %, температура GPU в последнем цикле выше на %4 °C</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>The report cannot be read back: %1</source>
        <translation>Не удаётся повторно прочитать отчёт: %1</translation>
    </message>
    <message>
        <source>The printer %1 cannot be used.</source>
        <translation>Невозможно использовать принтер %1.</translation>
    </message>
    <message>
        <source>No printer is installed or available.</source>
        <translation>Нет установленных или доступных принтеров.</translation>
    </message>
    <message>
        <source>This will print the mark result on %1</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>Результат бенчмарка будет напечатан на принтере %1</translation>
    </message>
    <message>
        <source>No temporary file can be made for the report.</source>
        <translation>Не удаётся создать временный файл для отчёта.</translation>
    </message>
    <message>
        <source>Mark result</source>
        <extracomment>the name of the print job, as the printer&apos;s queue lists it</extracomment>
        <translation>Результат бенчмарка</translation>
    </message>
</context>
<context>
    <name>ReadMessages</name>
    <message>
        <source>The file is damaged or incomplete (the ZIP archive ends early).</source>
        <translation>Файл повреждён или записан не полностью (ZIP-архив преждевременно обрывается).</translation>
    </message>
    <message>
        <source>The file is not a ZIP archive.</source>
        <translation>Файл не является ZIP-архивом.</translation>
    </message>
    <message>
        <source>The archive is damaged: entry %1: %2.</source>
        <translation>Архив повреждён: запись %1: %2.</translation>
    </message>
    <message>
        <source>The archive is damaged: %1: %2.</source>
        <translation>Архив повреждён: %1: %2.</translation>
    </message>
    <message>
        <source>The archive is damaged: %1.</source>
        <translation>Архив повреждён: %1.</translation>
    </message>
    <message>
        <source>The archive holds %1 entries, more than the %2 a result file may have.</source>
        <translation>Архив содержит слишком много записей: %1 (в файле результатов допустимо не более %2).</translation>
    </message>
    <message>
        <source>%1 would unpack to %2 MB, more than the %3 MB an XML document of a result file may have.</source>
        <translation>%1 после распаковки займёт %2 MB, а XML-документ в файле результатов может занимать не более %3 MB.</translation>
    </message>
    <message>
        <source>%1 would unpack to %2 MB, more than the %3 MB a member of a result file may have.</source>
        <translation>%1 после распаковки займёт %2 MB, а отдельный файл внутри файла результатов может занимать не более %3 MB.</translation>
    </message>
    <message>
        <source>%1 would unpack to %2 MB, more than the %3 MB it may have in a result file.</source>
        <translation>%1 после распаковки займёт %2 MB, а в файле результатов для него допустимо не более %3 MB.</translation>
    </message>
    <message>
        <source>The archive would unpack to %1 MB, more than the %2 MB a result file may have.</source>
        <translation>Архив после распаковки займёт %1 MB, а файл результатов может занимать не более %2 MB.</translation>
    </message>
    <message>
        <source>The archive would unpack to more than a result file may: %1 is %2 MB.</source>
        <translation>После распаковки архив превысит размер, допустимый для файла результатов: %1 занимает %2 MB.</translation>
    </message>
    <message>
        <source>%1 is not in the archive.</source>
        <translation>%1 отсутствует в архиве.</translation>
    </message>
    <message>
        <source>%1 is encrypted with a password.</source>
        <translation>Файл %1 зашифрован паролем.</translation>
    </message>
    <message>
        <source>The archive holds none of the documents of a result file (%1).</source>
        <translation>В архиве нет ни одного из документов файла результатов (%1).</translation>
    </message>
    <message>
        <source>Result.xml is missing.</source>
        <translation>Файл Result.xml отсутствует.</translation>
    </message>
    <message>
        <source>The entry point %1 is missing in %2.</source>
        <translation>В %2 отсутствует точка входа %1.</translation>
    </message>
    <message>
        <source>The file is not well-formed XML.</source>
        <translation>Файл содержит некорректный XML.</translation>
    </message>
    <message>
        <source>The file is not an exported result: its root element is &quot;%1&quot;.</source>
        <translation>Файл не является экспортированным результатом: его корневой элемент — «%1».</translation>
    </message>
    <message>
        <source>%1 is %2 MB, more than the %3 MB an XML document of a result file may have.</source>
        <translation>%1 занимает %2 MB, а XML-документ в файле результатов может занимать не более %3 MB.</translation>
    </message>
    <message>
        <source>There is not enough memory to read %1.</source>
        <translation>Недостаточно памяти для чтения %1.</translation>
    </message>
    <message>
        <source>%1 declares entities that expand far beyond the document&apos;s own size; it is not read.</source>
        <translation>В %1 объявлены сущности, которые при раскрытии намного превышают размер самого документа; документ не прочитан.</translation>
    </message>
    <message>
        <source>%1 has no attribute &quot;%2&quot;.</source>
        <translation>%1 не имеет атрибута «%2».</translation>
    </message>
    <message>
        <source>%1 has fewer than %2 child nodes.</source>
        <translation>%1 содержит слишком мало дочерних узлов (меньше %2).</translation>
    </message>
    <message>
        <source>%1 has no parent.</source>
        <translation>%1 не имеет родительского узла.</translation>
    </message>
    <message>
        <source>The document has no element %1.</source>
        <translation>В документе нет элемента %1.</translation>
    </message>
    <message>
        <source>A node that is not there was used.</source>
        <translation>Использован несуществующий узел.</translation>
    </message>
    <message>
        <source>The element %1</source>
        <extracomment>the subject of a message about an XML document: an element&apos;s name follows</extracomment>
        <translation>Элемент %1</translation>
    </message>
    <message>
        <source>The document</source>
        <translation>Документ</translation>
    </message>
    <message>
        <source>A node without a name</source>
        <translation>Узел без имени</translation>
    </message>
    <message>
        <source>A number is too large (overflow).</source>
        <translation>Число слишком велико (переполнение).</translation>
    </message>
    <message>
        <source>A value divides by zero (zero to a negative power).</source>
        <translation>Деление на ноль (ноль в отрицательной степени).</translation>
    </message>
    <message>
        <source>A value is not a real number (a negative base with a fractional exponent).</source>
        <translation>Значение не является вещественным числом (отрицательное основание с дробным показателем степени).</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Недостаточно памяти.</translation>
    </message>
    <message>
        <source>Unable to open it.</source>
        <translation>Не удаётся открыть файл.</translation>
    </message>
    <message>
        <source>Result.xml holds no results.</source>
        <translation>В Result.xml нет результатов.</translation>
    </message>
    <message>
        <source>Result.xml is missing: no results shown</source>
        <translation>Result.xml отсутствует: результаты не показаны</translation>
    </message>
    <message>
        <source>Result.xml is not well-formed: no results shown</source>
        <translation>Result.xml содержит некорректный XML: результаты не показаны</translation>
    </message>
    <message>
        <source>%1 is not well-formed: %2</source>
        <extracomment>%1 a document of the file, %2 what is not shown for it (&quot;no system information shown&quot;)</extracomment>
        <translation>%1 содержит некорректный XML: %2</translation>
    </message>
    <message>
        <source>no system information shown</source>
        <translation>информация о системе не показана</translation>
    </message>
    <message>
        <source>no run information shown</source>
        <translation>информация о прогоне не показана</translation>
    </message>
    <message>
        <source>Read as a %1 result file, as what it holds says; its name says %2.</source>
        <extracomment>%1 and %2: kinds of result files (&quot;current 3DMark&quot;, &quot;3DMark 11&quot;, &quot;no kind&quot;)</extracomment>
        <translation>Файл прочитан по содержимому как файл результатов (тип: %1); тип по имени файла: %2.</translation>
    </message>
    <message>
        <source>current 3DMark</source>
        <extracomment>a kind of result file: the newer 3DMark&apos;s</extracomment>
        <translation>современный 3DMark</translation>
    </message>
    <message>
        <source>exported</source>
        <extracomment>a kind of result file: the results the benchmark&apos;s command line exports as XML</extracomment>
        <translation>экспортированный</translation>
    </message>
    <message>
        <source>no kind</source>
        <extracomment>a file whose name is of no kind of result file</extracomment>
        <translation>не определён</translation>
    </message>
    <message>
        <source>Only current 3DMark result files (.3dmark-result) hold monitoring data.</source>
        <translation>Данные мониторинга есть только в современных файлах результатов 3DMark (.3dmark-result).</translation>
    </message>
    <message>
        <source>There is not enough memory to read the monitoring data.</source>
        <translation>Недостаточно памяти для чтения данных мониторинга.</translation>
    </message>
    <message>
        <source>Monitoring.csv has %1 columns, more than the %2 a run may record; not read.</source>
        <translation>Monitoring.csv содержит слишком много столбцов: %1 (за прогон может записываться не более %2); файл не прочитан.</translation>
    </message>
    <message>
        <source>Monitoring.csv holds more than %1 values; not read.</source>
        <translation>Monitoring.csv содержит слишком много значений (более %1); файл не прочитан.</translation>
    </message>
    <message>
        <source>Monitoring.csv has no time column (BM/RunTimeSeconds:E).</source>
        <translation>В Monitoring.csv нет столбца времени (BM/RunTimeSeconds:E).</translation>
    </message>
    <message>
        <source>The file has no monitoring data (Monitoring.csv).</source>
        <translation>В файле нет данных мониторинга (Monitoring.csv).</translation>
    </message>
    <message>
        <source>Monitoring.csv is empty.</source>
        <translation>Файл Monitoring.csv пуст.</translation>
    </message>
    <message>
        <source>Monitoring.csv marks %1 tests, more than the %2 a run may have; not read.</source>
        <translation>В Monitoring.csv отмечено слишком много тестов: %1 (в прогоне может быть не более %2); файл не прочитан.</translation>
    </message>
    <message>
        <source>Monitoring.csv holds no samples.</source>
        <translation>В Monitoring.csv нет ни одного измерения.</translation>
    </message>
    <message>
        <source>Not found at its path since %1.</source>
        <extracomment>why a run of the library is greyed: %1 is the date and time its file was missed</extracomment>
        <translation>Файл отсутствует по своему пути с %1.</translation>
    </message>
</context>
<context>
    <name>Regressions</name>
    <message>
        <source>%1 against the last %2 runs of this benchmark</source>
        <extracomment>why a run is marked: its score&apos;s difference to the earlier runs&apos;, then how many runs that is</extracomment>
        <translation>%1 относительно последних %2 прогонов этого бенчмарка</translation>
    </message>
    <message>
        <source>%1 against the last %2 runs of this benchmark on this %3</source>
        <extracomment>why a run is marked: its score&apos;s difference, how many runs, then the graphics card</extracomment>
        <translation>%1 относительно последних %2 прогонов этого бенчмарка на видеокарте %3</translation>
    </message>
    <message>
        <source>%1 against the last %2 runs of %3</source>
        <extracomment>why a run is marked: its score&apos;s difference, how many runs, then the benchmark</extracomment>
        <translation>%1 относительно последних %2 прогонов %3</translation>
    </message>
    <message>
        <source>%1 against the last %2 runs of %3 on this %4</source>
        <extracomment>why a run is marked: its score&apos;s difference, how many runs, the benchmark, then the card</extracomment>
        <translation>%1 относительно последних %2 прогонов %3 на видеокарте %4</translation>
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
        <translation>Не удалось создать файл PDF.</translation>
    </message>
    <message>
        <source>System Information</source>
        <extracomment>the heading of the summary of the computer</extracomment>
        <translation>Информация о системе</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>the heading of the list of results</extracomment>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Monitoring (measured during the run, not the tests&apos; results)</source>
        <translation>Мониторинг (измерено во время прогона, не результаты тестов)</translation>
    </message>
    <message>
        <source>Test</source>
        <extracomment>the heading of the column of the tests&apos; names</extracomment>
        <translation>Тест</translation>
    </message>
</context>
<context>
    <name>ShownNames</name>
    <message>
        <source>Graphics score</source>
        <translation>Оценка графики</translation>
    </message>
    <message>
        <source>CPU score</source>
        <translation>Оценка CPU</translation>
    </message>
    <message>
        <source>Physics score</source>
        <translation>Оценка физики</translation>
    </message>
    <message>
        <source>Combined score</source>
        <translation>Комбинированная оценка</translation>
    </message>
    <message>
        <source>Storage score</source>
        <translation>Оценка накопителя</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <source>Frame rate stability</source>
        <translation>Стабильность частоты кадров</translation>
    </message>
    <message>
        <source>Best loop score</source>
        <translation>Оценка лучшего цикла</translation>
    </message>
    <message>
        <source>Worst loop score</source>
        <translation>Оценка худшего цикла</translation>
    </message>
    <message>
        <source>Stress test result</source>
        <translation>Результат стресс-теста</translation>
    </message>
    <message>
        <source>Loops done</source>
        <translation>Выполнено циклов</translation>
    </message>
    <message>
        <source>Average frame rate</source>
        <translation>Средняя частота кадров</translation>
    </message>
    <message>
        <source>Average bandwidth</source>
        <translation>Средняя пропускная способность</translation>
    </message>
    <message>
        <source>Average access time</source>
        <translation>Среднее время доступа</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Частота кадров</translation>
    </message>
    <message>
        <source>Frame rate, loop average</source>
        <translation>Частота кадров, средняя за цикл</translation>
    </message>
    <message>
        <source>CPU load</source>
        <translation>Загрузка CPU</translation>
    </message>
    <message>
        <source>CPU utility</source>
        <translation>Использование CPU</translation>
    </message>
    <message>
        <source>CPU power (as reported)</source>
        <translation>Мощность CPU (по датчику)</translation>
    </message>
    <message>
        <source>CPU clock (average)</source>
        <translation>Частота CPU (средняя)</translation>
    </message>
    <message>
        <source>CPU temperature (highest)</source>
        <translation>Температура CPU (наивысшая)</translation>
    </message>
    <message>
        <source>GPU clock</source>
        <translation>Частота GPU</translation>
    </message>
    <message>
        <source>GPU temperature</source>
        <translation>Температура GPU</translation>
    </message>
    <message>
        <source>GPU load</source>
        <translation>Загрузка GPU</translation>
    </message>
    <message>
        <source>Memory clock</source>
        <translation>Частота памяти</translation>
    </message>
    <message>
        <source>Fan speed</source>
        <translation>Скорость вентилятора</translation>
    </message>
    <message>
        <source>Video memory used</source>
        <translation>Использовано видеопамяти</translation>
    </message>
    <message>
        <source>System memory used</source>
        <translation>Использовано системной памяти</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Активность</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Процессор</translation>
    </message>
    <message>
        <source>Stress test</source>
        <translation>Стресс-тест</translation>
    </message>
    <message>
        <source>GPU temperature rise</source>
        <translation>Рост температуры GPU</translation>
    </message>
    <message>
        <source>Frame rate, average</source>
        <translation>Частота кадров, средняя</translation>
    </message>
    <message>
        <source>Frame rate, minimum</source>
        <translation>Частота кадров, минимальная</translation>
    </message>
    <message>
        <source>Frame rate, maximum</source>
        <translation>Частота кадров, максимальная</translation>
    </message>
    <message>
        <source>GPU temperature, average</source>
        <translation>Температура GPU, средняя</translation>
    </message>
    <message>
        <source>GPU temperature, maximum</source>
        <translation>Температура GPU, максимальная</translation>
    </message>
    <message>
        <source>GPU clock, average</source>
        <translation>Частота GPU, средняя</translation>
    </message>
    <message>
        <source>GPU load, average</source>
        <translation>Загрузка GPU, средняя</translation>
    </message>
    <message>
        <source>CPU temperature, maximum</source>
        <translation>Температура CPU, максимальная</translation>
    </message>
    <message>
        <source>CPU clock, average</source>
        <translation>Частота CPU, средняя</translation>
    </message>
    <message>
        <source>CPU load, average</source>
        <translation>Загрузка CPU, средняя</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Пропускная способность</translation>
    </message>
    <message>
        <source>Access time</source>
        <translation>Время доступа</translation>
    </message>
    <message>
        <source>average</source>
        <extracomment>a column of access times, under &quot;Access time&quot;</extracomment>
        <translation>среднее</translation>
    </message>
    <message>
        <source>50th percentile</source>
        <translation>50-й процентиль</translation>
    </message>
    <message>
        <source>90th percentile</source>
        <translation>90-й процентиль</translation>
    </message>
    <message>
        <source>95th percentile</source>
        <translation>95-й процентиль</translation>
    </message>
    <message>
        <source>99th percentile</source>
        <translation>99-й процентиль</translation>
    </message>
    <message>
        <source>99.99th percentile</source>
        <translation>99,99-й процентиль</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Графика</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Память</translation>
    </message>
    <message>
        <source>Mainboard and BIOS</source>
        <translation>Системная плата и BIOS</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Накопители</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>Операционная система</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Дисплей</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>the section of the system details about the benchmark&apos;s run</extracomment>
        <translation>Прогон</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Code name</source>
        <translation>Кодовое название</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Сокет</translation>
    </message>
    <message>
        <source>Cores and threads</source>
        <translation>Ядра и потоки</translation>
    </message>
    <message>
        <source>Highest clock</source>
        <translation>Максимальная частота</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Видеокарта</translation>
    </message>
    <message>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Boost clock</source>
        <translation>Частота Boost</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Драйвер</translation>
    </message>
    <message>
        <source>Driver date</source>
        <translation>Дата драйвера</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>BIOS date</source>
        <translation>Дата BIOS</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Шина</translation>
    </message>
    <message>
        <source>Resizable BAR</source>
        <translation>Resizable BAR</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Всего</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Timings</source>
        <translation>Тайминги</translation>
    </message>
    <message>
        <source>CAS latency</source>
        <translation>Задержка CAS</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Chipset</source>
        <translation>Чипсет</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Сборка</translation>
    </message>
    <message>
        <source>Service pack</source>
        <translation>Пакет обновления</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Архитектура</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Окончание</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Бенчмарк</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Редакция</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тест</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Тесты</translation>
    </message>
    <message>
        <source>Run date</source>
        <translation>Дата прогона</translation>
    </message>
    <message>
        <source>Graphics driver</source>
        <translation>Графический драйвер</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Предустановка</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Пользовательские настройки</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Graphics API</source>
        <translation>Графический API</translation>
    </message>
    <message>
        <source>V-sync</source>
        <translation>V-sync</translation>
    </message>
    <message>
        <source>Window</source>
        <extracomment>the run setting: windowed, full screen or borderless</extracomment>
        <translation>Режим окна</translation>
    </message>
    <message>
        <source>Loops</source>
        <translation>Число циклов</translation>
    </message>
    <message>
        <source>Graphics cards</source>
        <translation>Видеокарты</translation>
    </message>
    <message>
        <source>Display on the tested card</source>
        <translation>Дисплей подключён к тестируемой видеокарте</translation>
    </message>
    <message>
        <source>Failed</source>
        <extracomment>the run setting naming the tests that failed</extracomment>
        <translation>Не пройдены</translation>
    </message>
    <message>
        <source>Validity</source>
        <extracomment>whether the run counts for the online ranking</extracomment>
        <translation>Валидность</translation>
    </message>
    <message>
        <source>%1 - loop %2</source>
        <extracomment>a group of results: the benchmark&apos;s name, then the loop&apos;s number</extracomment>
        <translation>%1 - цикл %2</translation>
    </message>
    <message>
        <source>%1 score</source>
        <extracomment>a result of CPU Profile: the test (&quot;Max threads&quot;, &quot;8 threads&quot;), then &quot;score&quot;</extracomment>
        <translation>%1: оценка</translation>
    </message>
    <message>
        <source>%1 time</source>
        <extracomment>a result of CPU Profile: the test (&quot;Max threads&quot;, &quot;8 threads&quot;), then &quot;time&quot;</extracomment>
        <translation>%1: время</translation>
    </message>
    <message>
        <source>%1 bandwidth</source>
        <extracomment>a result of the Storage benchmark: the trace (&quot;Overwatch load&quot;), then &quot;bandwidth&quot;</extracomment>
        <translation>%1: пропускная способность</translation>
    </message>
    <message>
        <source>%1 average access time</source>
        <extracomment>a result of the Storage benchmark: the trace (&quot;Overwatch load&quot;), then &quot;average access time&quot;</extracomment>
        <translation>%1: среднее время доступа</translation>
    </message>
    <message>
        <source>Monitoring: %1</source>
        <extracomment>a group of the compare window: what monitoring measured in a test or a loop (&quot;Graphics test 1&quot;, &quot;Loop 3&quot;)</extracomment>
        <translation>Мониторинг: %1</translation>
    </message>
    <message>
        <source>Core %1 clock</source>
        <extracomment>a monitoring series: the processor core&apos;s number</extracomment>
        <translation>Частота ядра %1</translation>
    </message>
    <message>
        <source>Core %1 temperature</source>
        <extracomment>a monitoring series: the processor core&apos;s number</extracomment>
        <translation>Температура ядра %1</translation>
    </message>
    <message>
        <source>%1 temperature</source>
        <extracomment>a monitoring series of a drive: the sensor&apos;s name as the file gives it, then &quot;temperature&quot;</extracomment>
        <translation>%1: температура</translation>
    </message>
    <message>
        <source>Graphics card %1</source>
        <extracomment>a graphics card the file does not name: its number</extracomment>
        <translation>Видеокарта %1</translation>
    </message>
    <message>
        <source>Drive %1</source>
        <translation>Накопитель %1</translation>
    </message>
    <message>
        <source>Loop %1</source>
        <extracomment>one loop of a stress test, as a part of the monitoring</extracomment>
        <translation>Цикл %1</translation>
    </message>
    <message>
        <source>Best loop score (loop %1)</source>
        <translation>Оценка лучшего цикла (цикл %1)</translation>
    </message>
    <message>
        <source>Worst loop score (loop %1)</source>
        <translation>Оценка худшего цикла (цикл %1)</translation>
    </message>
    <message>
        <source>Best loop (loop %1), measured frame rate</source>
        <translation>Лучший цикл (цикл %1), измеренная частота кадров</translation>
    </message>
    <message>
        <source>Worst loop (loop %1), measured frame rate</source>
        <translation>Худший цикл (цикл %1), измеренная частота кадров</translation>
    </message>
    <message>
        <source>Card %1</source>
        <extracomment>one of several graphics cards of the system details</extracomment>
        <translation>Видеокарта %1</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <extracomment>a line of the system details about one of several graphics cards: its number, then the line (&quot;Driver&quot;)</extracomment>
        <translation>Видеокарта %1: %2</translation>
    </message>
    <message>
        <source>Module %1</source>
        <extracomment>a memory module of the system details</extracomment>
        <translation>Модуль %1</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>Дисплей %1</translation>
    </message>
    <message numerus="yes">
        <source>Highest clock, %n thread(s)</source>
        <extracomment>the processor&apos;s highest clock with this many threads busy</extracomment>
        <translation>
            <numerusform>Максимальная частота, %n поток</numerusform>
            <numerusform>Максимальная частота, %n потока</numerusform>
            <numerusform>Максимальная частота, %n потоков</numerusform>
        </translation>
    </message>
    <message>
        <source>Threads, %1</source>
        <extracomment>the number of threads a test of the run used: the test&apos;s name</extracomment>
        <translation>Число потоков, %1</translation>
    </message>
</context>
<context>
    <name>ShownValues</name>
    <message>
        <source>Passed</source>
        <translation>Пройдено</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Не пройдено</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>В окне</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>Borderless</source>
        <translation>Без рамки</translation>
    </message>
    <message>
        <source>until stopped</source>
        <extracomment>the number of loops of a stress test run until the user stopped it</extracomment>
        <translation>до остановки</translation>
    </message>
    <message>
        <source>scores are not comparable with default runs</source>
        <translation>оценки несопоставимы с прогонами с настройками по умолчанию</translation>
    </message>
    <message>
        <source>not recorded in the file</source>
        <translation>не записано в файле</translation>
    </message>
    <message>
        <source>The run</source>
        <extracomment>a failed test of the run, when the run as a whole failed</extracomment>
        <translation>Весь прогон</translation>
    </message>
    <message>
        <source>Failed (code %1)</source>
        <extracomment>a test that failed with an error code</extracomment>
        <translation>Ошибка (код %1)</translation>
    </message>
    <message>
        <source>%1, pass %2: code %3</source>
        <extracomment>a failed test: its name, the loop it failed in, the error code</extracomment>
        <translation>%1, цикл %2: код %3</translation>
    </message>
    <message>
        <source>%1: code %2</source>
        <extracomment>a failed test: its name, then the error code</extracomment>
        <translation>%1: код %2</translation>
    </message>
    <message numerus="yes">
        <source>%n core(s), %1</source>
        <extracomment>the processor&apos;s cores and threads, &quot;8 cores, 16 threads&quot;: the cores</extracomment>
        <translation>
            <numerusform>%n ядро, %1</numerusform>
            <numerusform>%n ядра, %1</numerusform>
            <numerusform>%n ядер, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n core(s)</source>
        <translation>
            <numerusform>%n ядро</numerusform>
            <numerusform>%n ядра</numerusform>
            <numerusform>%n ядер</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thread(s)</source>
        <translation>
            <numerusform>%n поток</numerusform>
            <numerusform>%n потока</numerusform>
            <numerusform>%n потоков</numerusform>
        </translation>
    </message>
    <message>
        <source>scale %1 %</source>
        <extracomment>a display&apos;s scale in percent</extracomment>
        <translation>масштаб %1 %</translation>
    </message>
    <message>
        <source>%1 (now at %2)</source>
        <extracomment>a bus as the card can use it, then as it ran when it was read (&quot;PCIe 4.0 x8&quot;)</extracomment>
        <translation>%1 (сейчас %2)</translation>
    </message>
</context>
<context>
    <name>StartUpChecks</name>
    <message>
        <source>Required file is missing or currupted : %1</source>
        <extracomment>%1 is the file name of a library the program needs</extracomment>
        <translation>Необходимый файл отсутствует или повреждён: %1</translation>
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
        <translation>Пробел</translation>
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
        <translation>Влево</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Вниз</translation>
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
        <translation>Клавиша %1</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <extracomment>the title of the About box</extracomment>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Author :</source>
        <translation>Автор:</translation>
    </message>
    <message>
        <source>Website :</source>
        <translation>Веб-сайт:</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Посетить %1</translation>
    </message>
    <message>
        <source>E-mail :</source>
        <translation>Эл. почта:</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Отправить отзыв</translation>
    </message>
    <message>
        <source>License :</source>
        <translation>Лицензия:</translation>
    </message>
    <message>
        <source>GNU GPL 3 or later</source>
        <extracomment>the program&apos;s licence: the GNU General Public License, version 3 or any later version</extracomment>
        <translation>GNU GPL 3 или более поздняя</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Лицензионное соглашение</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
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
            <numerusform>Среднее из %n прогона
Минимум %1
Максимум %2
Разброс %3 (%4 %)</numerusform>
            <numerusform>Среднее из %n прогонов
Минимум %1
Максимум %2
Разброс %3 (%4 %)</numerusform>
            <numerusform>Среднее из %n прогонов
Минимум %1
Максимум %2
Разброс %3 (%4 %)</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare - %1</source>
        <translation>Сравнение - %1</translation>
    </message>
    <message>
        <source>Sets by folder</source>
        <translation>Наборы по папкам</translation>
    </message>
    <message>
        <source>One column a folder: the mean of its runs</source>
        <translation>Один столбец на папку: среднее по её прогонам</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy the selected cells as tab-separated text (Ctrl+C)</source>
        <translation>Копировать выделенные ячейки как текст с разделителями-табуляциями (Ctrl+C)</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Экспорт…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>The comparison could not be written to %1: %2</source>
        <translation>Не удалось записать сравнение в %1: %2</translation>
    </message>
    <message>
        <source>Add &amp;Files…</source>
        <translation>Добавить &amp;файлы…</translation>
    </message>
    <message>
        <source>Add result files, each a column of its own</source>
        <translation>Добавить файлы результатов, каждый в отдельный столбец</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Добавить файлы</translation>
    </message>
    <message>
        <source>Add F&amp;older…</source>
        <translation>Добавить &amp;папку…</translation>
    </message>
    <message>
        <source>Add every result file under a folder, as one set</source>
        <translation>Добавить все файлы результатов из папки как один набор</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Добавить папку</translation>
    </message>
    <message>
        <source>No result files were found in %1.</source>
        <translation>В %1 не найдено файлов результатов.</translation>
    </message>
    <message>
        <source>Make Baseline</source>
        <translation>Сделать эталоном</translation>
    </message>
    <message>
        <source>Add to Set…</source>
        <translation>Добавить в набор…</translation>
    </message>
    <message>
        <source>Add to Set</source>
        <translation>Добавить в набор</translation>
    </message>
    <message>
        <source>The set&apos;s name (a new name makes a new set):</source>
        <translation>Имя набора (новое имя создаёт новый набор):</translation>
    </message>
    <message>
        <source>Take Out of the Set</source>
        <translation>Убрать из набора</translation>
    </message>
    <message numerus="yes">
        <source>Compare %n runs - %1</source>
        <translation>
            <numerusform>Сравнение %n прогона - %1</numerusform>
            <numerusform>Сравнение %n прогонов - %1</numerusform>
            <numerusform>Сравнение %n прогонов - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not compared:
%1</source>
        <extracomment>above the files that could not be read, one a line</extracomment>
        <translation>Не сравнивались:
%1</translation>
    </message>
    <message>
        <source>The baseline</source>
        <translation>Эталон</translation>
    </message>
    <message>
        <source>Click to make it the baseline</source>
        <translation>Щёлкните, чтобы сделать эталоном</translation>
    </message>
    <message numerus="yes">
        <source>(%n runs)</source>
        <extracomment>under a column&apos;s title: the runs of a set</extracomment>
        <translation>
            <numerusform>(%n прогон)</numerusform>
            <numerusform>(%n прогона)</numerusform>
            <numerusform>(%n прогонов)</numerusform>
        </translation>
    </message>
    <message>
        <source>baseline</source>
        <extracomment>under a column&apos;s title: the others are measured against this column</extracomment>
        <translation>эталон</translation>
    </message>
</context>
<context>
    <name>frmLibrary</name>
    <message>
        <source>Library - %1</source>
        <translation>Библиотека - %1</translation>
    </message>
    <message>
        <source>&amp;Add Folder…</source>
        <translation>&amp;Добавить папку…</translation>
    </message>
    <message>
        <source>Every result file under a folder joins the library, and new ones as they come</source>
        <translation>Все файлы результатов из папки попадают в библиотеку, а новые — по мере появления</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Добавить папку</translation>
    </message>
    <message>
        <source>&amp;Rescan</source>
        <translation>&amp;Пересканировать</translation>
    </message>
    <message>
        <source>Read what is new or changed in the library&apos;s folders</source>
        <translation>Прочитать новые и изменённые файлы в папках библиотеки</translation>
    </message>
    <message>
        <source>Search: words, gpu:4070, driver:561, score:&gt;12000, after:2025-01-01</source>
        <extracomment>keep gpu:, driver:, score: and after: as they are: the search knows its fields by these names</extracomment>
        <translation>Поиск: слова, gpu:4070, driver:561, score:&gt;12000, after:2025-01-01</translation>
    </message>
    <message>
        <source>E&amp;xport…</source>
        <translation>&amp;Экспорт…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>The runs could not be written to %1: %2</source>
        <translation>Не удалось записать прогоны в %1: %2</translation>
    </message>
    <message>
        <source>&amp;Group by benchmark</source>
        <translation>&amp;Группировать по бенчмаркам</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Trend of</source>
        <extracomment>before the list of values to chart: the score, or any value of the benchmark&apos;s runs</extracomment>
        <translation>Динамика:</translation>
    </message>
    <message numerus="yes">
        <source>Library (%n runs) - %1</source>
        <translation>
            <numerusform>Библиотека (%n прогон) - %1</numerusform>
            <numerusform>Библиотека (%n прогона) - %1</numerusform>
            <numerusform>Библиотека (%n прогонов) - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No runs yet: Add Folder… to begin.</source>
        <extracomment>&quot;Add Folder…&quot; is the button of that name</extracomment>
        <translation>Прогонов пока нет: чтобы начать, нажмите «Добавить папку…».</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>the value charted when the benchmark names its score none</extracomment>
        <translation>Оценка</translation>
    </message>
    <message>
        <source>All runs</source>
        <extracomment>the line through every run of the chart</extracomment>
        <translation>Все прогоны</translation>
    </message>
    <message>
        <source>Fell behind</source>
        <extracomment>the rings around the runs that scored well below the ones before</extracomment>
        <translation>Ниже обычного</translation>
    </message>
    <message>
        <source>(no card named)</source>
        <translation>(видеокарта не указана)</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Сравнить</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <extracomment>a verb: open the run&apos;s file in the main window</extracomment>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>Show &amp;Monitoring</source>
        <translation>Показать &amp;мониторинг</translation>
    </message>
    <message>
        <source>Open Containing &amp;Folder</source>
        <translation>Открыть содержащую &amp;папку</translation>
    </message>
    <message>
        <source>&amp;Remove from Library</source>
        <translation>&amp;Удалить из библиотеки</translation>
    </message>
    <message>
        <source>The runs could not be taken out of the library: %1</source>
        <translation>Не удалось удалить прогоны из библиотеки: %1</translation>
    </message>
    <message>
        <source>The folder could not be added to the library: %1</source>
        <translation>Не удалось добавить папку в библиотеку: %1</translation>
    </message>
    <message>
        <source>Reading the folders…</source>
        <translation>Чтение папок…</translation>
    </message>
    <message>
        <source>%1: the folder cannot be read.</source>
        <translation>%1: не удаётся прочитать папку.</translation>
    </message>
    <message>
        <source>The library could not be written: %1</source>
        <translation>Не удалось записать библиотеку: %1</translation>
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
        <translation>Свойство</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>frmMonitoring</name>
    <message>
        <source>Monitoring - %1</source>
        <translation>Мониторинг - %1</translation>
    </message>
    <message>
        <source>Series</source>
        <extracomment>the header of the list of measured series (temperatures, clocks, frame rate)</extracomment>
        <translation>Ряды данных</translation>
    </message>
    <message>
        <source>Measured during the run: these are not the tests&apos; results.</source>
        <translation>Измерено во время прогона: это не результаты тестов.</translation>
    </message>
    <message>
        <source>Save as &amp;PNG…</source>
        <translation>Сохранить как &amp;PNG…</translation>
    </message>
    <message>
        <source>Save as S&amp;VG…</source>
        <translation>Сохранить как S&amp;VG…</translation>
    </message>
    <message>
        <source>&amp;Whole Run</source>
        <extracomment>shows the charts over the whole run again, after a zoom</extracomment>
        <translation>&amp;Весь прогон</translation>
    </message>
    <message>
        <source>%1 - Monitoring - %2</source>
        <extracomment>%1 is the result file&apos;s name, %2 the program&apos;s</extracomment>
        <translation>%1 - Мониторинг - %2</translation>
    </message>
    <message>
        <source>The file has no monitoring series to chart.</source>
        <translation>В файле нет рядов данных мониторинга для построения графиков.</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <extracomment>the group of the series the benchmark records itself, beside the processor, cards and drives</extracomment>
        <translation>Бенчмарк</translation>
    </message>
    <message>
        <source>Test</source>
        <extracomment>a column of the statistics: the test of the run the line is for</extracomment>
        <translation>Тест</translation>
    </message>
    <message>
        <source>Trace</source>
        <extracomment>a column of the storage results: the recorded disk workload the line is for</extracomment>
        <translation>Трасса</translation>
    </message>
    <message>
        <source>Save Charts</source>
        <translation>Сохранить графики</translation>
    </message>
    <message>
        <source>The charts could not be written to %1.</source>
        <translation>Не удалось записать графики в %1.</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Associate all result files with %1</source>
        <translation>Сопоставить все файлы результатов с %1</translation>
    </message>
    <message>
        <source>Open *.3dr, *.pcr, *.3dmark-result and *.3dmark-11-result files with %1 from the desktop</source>
        <translation>Открывать файлы *.3dr, *.pcr, *.3dmark-result и *.3dmark-11-result с рабочего стола в %1</translation>
    </message>
    <message>
        <source>Add every file opened to the library</source>
        <translation>Добавлять каждый открытый файл в библиотеку</translation>
    </message>
    <message>
        <source>Files opened here join the library&apos;s list of runs (View &gt; Library)</source>
        <translation>Открытые здесь файлы попадают в список прогонов библиотеки (Вид &gt; Библиотека)</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Язык:</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>the language of the windows: the desktop&apos;s own</extracomment>
        <translation>Системный</translation>
    </message>
    <message>
        <source>Takes effect when %1 starts again.</source>
        <translation>Вступит в силу после перезапуска %1.</translation>
    </message>
    <message>
        <source>Every window&apos;s texts are made in the language once, when the program starts.</source>
        <translation>Тексты всех окон создаются на выбранном языке один раз, при запуске программы.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>frmSystemDetails</name>
    <message>
        <source>System Details - %1</source>
        <translation>Сведения о системе - %1</translation>
    </message>
    <message>
        <source>Find a line</source>
        <translation>Найти строку</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Копировать всё</translation>
    </message>
    <message>
        <source>Copy every line as plain text</source>
        <translation>Копировать все строки как обычный текст</translation>
    </message>
    <message>
        <source>Item</source>
        <extracomment>a column of the system details: what a line names</extracomment>
        <translation>Элемент</translation>
    </message>
    <message>
        <source>Value</source>
        <extracomment>a column of the system details: a line&apos;s value</extracomment>
        <translation>Значение</translation>
    </message>
    <message>
        <source>%1 - System Details - %2</source>
        <translation>%1 - Сведения о системе - %2</translation>
    </message>
</context>
<context>
    <name>mAppCommandBar</name>
    <message>
        <source> &amp;File </source>
        <extracomment>a menu of the menu bar; the spaces around it are its margins</extracomment>
        <translation> &amp;Файл </translation>
    </message>
    <message>
        <source> &amp;Tools </source>
        <extracomment>a menu of the menu bar; the spaces around it are its margins</extracomment>
        <translation> С&amp;ервис </translation>
    </message>
    <message>
        <source> &amp;View </source>
        <extracomment>a menu of the menu bar; the spaces around it are its margins</extracomment>
        <translation> &amp;Вид </translation>
    </message>
    <message>
        <source> &amp;Help </source>
        <extracomment>a menu of the menu bar; the spaces around it are its margins</extracomment>
        <translation> &amp;Справка </translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Открыть…</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>a verb: open a result file</extracomment>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Open in &amp;New Window…</source>
        <translation>Открыть в &amp;новом окне…</translation>
    </message>
    <message>
        <source>Open in New Window</source>
        <translation>Открыть в новом окне</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>a verb: close the result file shown</extracomment>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>a verb: close the result file shown</extracomment>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Сохранить &amp;как…</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Экспорт…</translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>a verb: export the result file shown</extracomment>
        <translation>Экспортировать</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Печать…</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>a verb: print the result file shown</extracomment>
        <translation>Печать</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Выйти из %1</translation>
    </message>
    <message>
        <source>C&amp;lear Recent Files</source>
        <translation>О&amp;чистить список последних файлов</translation>
    </message>
    <message>
        <source>&amp;Options…</source>
        <translation>Парамет&amp;ры…</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>&amp;Monitoring</source>
        <extracomment>the window of what was measured during a run</extracomment>
        <translation>&amp;Мониторинг</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <extracomment>the window of what was measured during a run</extracomment>
        <translation>Мониторинг</translation>
    </message>
    <message>
        <source>Co&amp;mpare…</source>
        <translation>&amp;Сравнить…</translation>
    </message>
    <message>
        <source>Compare</source>
        <extracomment>a verb: show runs side by side</extracomment>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source>System &amp;Details</source>
        <translation>Сведения о &amp;системе</translation>
    </message>
    <message>
        <source>System Details</source>
        <translation>Сведения о системе</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>&amp;Библиотека</translation>
    </message>
    <message>
        <source>Library: every run of your folders</source>
        <translation>Библиотека: все прогоны из ваших папок</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>the help&apos;s table of contents</extracomment>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Содержание справки</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <extracomment>a verb: search the help</extracomment>
        <translation>&amp;Поиск</translation>
    </message>
    <message>
        <source>&amp;Online Help…</source>
        <translation>Справка в &amp;Интернете…</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Справка в Интернете</translation>
    </message>
    <message>
        <source>Support and &amp;Questions</source>
        <translation>Поддержка и &amp;вопросы</translation>
    </message>
    <message>
        <source>Send &amp;Feedback…</source>
        <translation>Отправить от&amp;зыв…</translation>
    </message>
    <message>
        <source>&amp;License Agreement</source>
        <translation>&amp;Лицензионное соглашение</translation>
    </message>
    <message>
        <source>&amp;Registration…</source>
        <translation>&amp;Регистрация…</translation>
    </message>
    <message>
        <source>Do&amp;nate…</source>
        <translation>Пожер&amp;твовать…</translation>
    </message>
    <message>
        <source>Ac&amp;knowladgements</source>
        <translation>&amp;Благодарности</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>&amp;О программе %1</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>the menu bar&apos;s name, in the list its overflow button shows</extracomment>
        <translation>Меню</translation>
    </message>
    <message>
        <source>%1: only current 3DMark result files (.3dmark-result) hold monitoring data</source>
        <translation>%1: данные мониторинга есть только в современных файлах результатов 3DMark (.3dmark-result)</translation>
    </message>
</context>
<context>
    <name>mAppCommon</name>
    <message>
        <source>Ready</source>
        <extracomment>the status bar when no file is open</extracomment>
        <translation>Готово</translation>
    </message>
    <message>
        <source>All Supported Files (*.3dr;*.pcr;*.3dmark-result;*.3dmark-11-result)</source>
        <extracomment>a choice of the Open dialog; keep the patterns in brackets as they are, with no full stop before them</extracomment>
        <translation>Все поддерживаемые файлы (*.3dr;*.pcr;*.3dmark-result;*.3dmark-11-result)</translation>
    </message>
    <message>
        <source>3DMark Result Files (*.3dr)</source>
        <extracomment>a choice of the Open dialog; keep the patterns in brackets as they are, with no full stop before them</extracomment>
        <translation>Файлы результатов 3DMark (*.3dr)</translation>
    </message>
    <message>
        <source>PCMark Result Files (*.pcr)</source>
        <extracomment>a choice of the Open dialog; keep the patterns in brackets as they are, with no full stop before them</extracomment>
        <translation>Файлы результатов PCMark (*.pcr)</translation>
    </message>
    <message>
        <source>3DMark Result Files (*.3dmark-result;*.3dmark-11-result)</source>
        <extracomment>a choice of the Open dialog; keep the patterns in brackets as they are, with no full stop before them</extracomment>
        <translation>Файлы результатов 3DMark (*.3dmark-result;*.3dmark-11-result)</translation>
    </message>
    <message>
        <source>Exported results (*.xml)</source>
        <extracomment>a choice of the Open dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>Экспортированные результаты (*.xml)</translation>
    </message>
    <message>
        <source>All files</source>
        <extracomment>a choice of the Open dialog: files of any name</extracomment>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>the title of the dialog that opens a result file</extracomment>
        <translation>Открыть</translation>
    </message>
</context>
<context>
    <name>mAppReadMark</name>
    <message>
        <source>Unable to open %1</source>
        <extracomment>the headline of a message; %1 is the file&apos;s name</extracomment>
        <translation>Не удаётся открыть %1</translation>
    </message>
    <message>
        <source>Processing ..</source>
        <extracomment>the status bar while a file is read</extracomment>
        <translation>Обработка...</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>the window&apos;s caption: the file&apos;s name, then the program&apos;s name</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Ready</source>
        <extracomment>the status bar when no file is being read</extracomment>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>mAppSupport</name>
    <message>
        <source>Thank you in advance for your support! <byte value="xd"/>
<byte value="xd"/>
Click OK to continue ..</source>
        <translation>Заранее спасибо за вашу поддержку! <byte value="xd"/>
<byte value="xd"/>
Нажмите ОК, чтобы продолжить...</translation>
    </message>
    <message>
        <source>Thank you .. but you don&apos;t have to!<byte value="xd"/>
<byte value="xd"/>
%1 is freeware. Feel free to use and give this program to anyone you know.<byte value="xd"/>
Your donation or feedback would be greatly appreciated. Enjoy...</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Спасибо... но это совсем не обязательно!<byte value="xd"/>
<byte value="xd"/>
%1 — бесплатная программа. Пользуйтесь ею свободно и делитесь ею со всеми знакомыми.<byte value="xd"/>
Мы будем очень признательны за пожертвование или отзыв. Приятной работы...</translation>
    </message>
</context>
<context>
    <name>mAppWriteMark</name>
    <message>
        <source>Saved as %1; no program is set up to show it.</source>
        <translation>Сохранено как %1; не настроена программа для его просмотра.</translation>
    </message>
    <message>
        <source>Saved as %1.

No program is set up to show it.</source>
        <translation>Сохранено как %1.

Не настроена программа для его просмотра.</translation>
    </message>
    <message>
        <source>System Information</source>
        <extracomment>the heading of the report&apos;s summary of the computer</extracomment>
        <translation>Информация о системе</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>the heading of the report&apos;s list of results</extracomment>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Generated by %1 %2 on %3</source>
        <extracomment>the report&apos;s last line: the program&apos;s name, its version, then the date and time</extracomment>
        <translation>Создано программой %1 %2, %3</translation>
    </message>
    <message>
        <source>Text Documents (*.txt)</source>
        <extracomment>a choice of the Export dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>Текстовые документы (*.txt)</translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>the title of the dialog that exports the result</extracomment>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>%1 is the result file shown; the report is not written over it.</source>
        <translation>%1 — открытый файл результатов; отчёт не будет записан поверх него.</translation>
    </message>
    <message>
        <source>The report could not be written to %1: %2</source>
        <translation>Не удалось записать отчёт в %1: %2</translation>
    </message>
    <message>
        <source>3DMark Result Files (*.3dr)</source>
        <extracomment>the file type of the Save As dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>Файлы результатов 3DMark (*.3dr)</translation>
    </message>
    <message>
        <source>PCMark Result Files (*.pcr)</source>
        <extracomment>the file type of the Save As dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>Файлы результатов PCMark (*.pcr)</translation>
    </message>
    <message>
        <source>3DMark Result Files (*.3dmark-result)</source>
        <extracomment>the file type of the Save As dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>Файлы результатов 3DMark (*.3dmark-result)</translation>
    </message>
    <message>
        <source>3DMark 11 Result Files (*.3dmark-11-result)</source>
        <extracomment>the file type of the Save As dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>Файлы результатов 3DMark 11 (*.3dmark-11-result)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
</context>
<context>
    <name>mErrorAPI</name>
    <message>
        <source>Unknown error.</source>
        <translation>Неизвестная ошибка.</translation>
    </message>
</context>
<context>
    <name>mFileAssociate</name>
    <message>
        <source>Unable to create association: %1</source>
        <translation>Не удаётся создать сопоставление: %1</translation>
    </message>
    <message>
        <source>Unable to remove association: %1</source>
        <translation>Не удаётся удалить сопоставление: %1</translation>
    </message>
    <message>
        <source>Unable to create association: %1<byte value="xd"/>
Try to run %2 as administrator.</source>
        <extracomment>%1 is the system&apos;s reason, which ends with a line break; %2 is the program&apos;s name</extracomment>
        <translation>Не удаётся создать сопоставление: %1<byte value="xd"/>
Попробуйте запустить %2 от имени администратора.</translation>
    </message>
    <message>
        <source>Unable to remove association: %1<byte value="xd"/>
Try to run %2 as administrator.</source>
        <extracomment>%1 is the system&apos;s reason, which ends with a line break; %2 is the program&apos;s name</extracomment>
        <translation>Не удаётся удалить сопоставление: %1<byte value="xd"/>
Попробуйте запустить %2 от имени администратора.</translation>
    </message>
    <message>
        <source>Nothing was changed: the request for administrator rights was cancelled.</source>
        <translation>Ничего не изменено: запрос прав администратора отменён.</translation>
    </message>
    <message>
        <source>Nothing was changed: administrator rights were not given.</source>
        <translation>Ничего не изменено: права администратора не предоставлены.</translation>
    </message>
    <message>
        <source>The run with administrator rights failed (exit status %1).</source>
        <translation>Запуск с правами администратора завершился ошибкой (код выхода %1).</translation>
    </message>
    <message>
        <source>3DMark result file</source>
        <translation>Файл результатов 3DMark</translation>
    </message>
    <message>
        <source>PCMark result file</source>
        <translation>Файл результатов PCMark</translation>
    </message>
    <message>
        <source>3DMark result file (current versions)</source>
        <translation>Файл результатов 3DMark (современные версии)</translation>
    </message>
    <message>
        <source>3DMark 11 result file</source>
        <translation>Файл результатов 3DMark 11</translation>
    </message>
</context>
<context>
    <name>mHTMLHelp</name>
    <message>
        <source>Unable to initialize the help system.<byte value="xd"/>
<byte value="xd"/>
To display HTML Help, your computer must have both HTML Help components and Microsoft Internet Explorer layout engine components installed.</source>
        <translation>Не удаётся инициализировать справочную систему.<byte value="xd"/>
<byte value="xd"/>
Для отображения справки HTML на компьютере должны быть установлены как компоненты HTML Help, так и компоненты модуля разметки Microsoft Internet Explorer.</translation>
    </message>
</context>
<context>
    <name>mShellObj</name>
    <message>
        <source>No program is set up to open %1.</source>
        <translation>Не настроена программа для открытия %1.</translation>
    </message>
    <message>
        <source>This needs administrator rights, and pkexec, the program that asks for them, is not installed.</source>
        <translation>Для этого нужны права администратора, а программа pkexec, которая их запрашивает, не установлена.</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2</source>
        <translation>Не удаётся скопировать %1: %2</translation>
    </message>
    <message>
        <source>%1 is the file itself; a file cannot be copied onto itself.</source>
        <translation>%1 — это тот же самый файл; файл нельзя скопировать сам в себя.</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 уже существует.<byte value="xd"/>
Заменить его?</translation>
    </message>
    <message>
        <source>Copying ...</source>
        <extracomment>the title of the progress of a file&apos;s copy</extracomment>
        <translation>Копирование...</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2: %3</source>
        <translation>Не удаётся скопировать %1 в %2: %3</translation>
    </message>
</context>
<context>
    <name>mSystemFolder</name>
    <message>
        <source>The temporary folder %1 cannot be used: %2.</source>
        <extracomment>%2 is the system&apos;s reason</extracomment>
        <translation>Невозможно использовать временную папку %1: %2.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used: it is not a folder.</source>
        <translation>Невозможно использовать временную папку %1: это не папка.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used: it belongs to another user.</source>
        <translation>Невозможно использовать временную папку %1: она принадлежит другому пользователю.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used: others may use it too.</source>
        <translation>Невозможно использовать временную папку %1: её могут использовать и другие пользователи.</translation>
    </message>
</context>
</TS>
