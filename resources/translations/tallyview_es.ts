<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
        <translation>&amp;Añadir o quitar botones</translation>
    </message>
    <message>
        <source>CommandBar Name</source>
        <extracomment>stands for the name of a toolbar</extracomment>
        <translation>Nombre de la barra de comandos</translation>
    </message>
    <message>
        <source>&amp;Customise…</source>
        <translation>&amp;Personalizar…</translation>
    </message>
    <message>
        <source>&amp;Reset Toolbar</source>
        <translation>&amp;Restablecer barra de herramientas</translation>
    </message>
</context>
<context>
    <name>CompareOutput</name>
    <message>
        <source>Not compared: %1</source>
        <extracomment>%1 is a file&apos;s name and why it could not be read</extracomment>
        <translation>No comparado: %1</translation>
    </message>
    <message>
        <source>%1 (%2 runs)</source>
        <extracomment>a column of runs averaged: its title, then how many runs it holds (always two or more)</extracomment>
        <translation>%1 (%2 ejecuciones)</translation>
    </message>
    <message>
        <source>the baseline; the differences are in percent of it, those of temperatures in degrees.</source>
        <extracomment>the note under the table, after the &quot;*&quot; that marks the column the others are compared with</extracomment>
        <translation>la referencia; las diferencias se dan en porcentaje de ella, las de temperatura en grados.</translation>
    </message>
</context>
<context>
    <name>DesktopFiles</name>
    <message>
        <source>Benchmark Result Viewer</source>
        <translation>Visor de resultados de benchmarks</translation>
    </message>
    <message>
        <source>View 3DMark and PCMark result files</source>
        <translation>Ver archivos de resultados de 3DMark y PCMark</translation>
    </message>
    <message>
        <source>benchmark;3DMark;PCMark;results;report;</source>
        <extracomment>search words of the desktop&apos;s menu, each ending in a semicolon; keep 3DMark and PCMark</extracomment>
        <translation>benchmark;3DMark;PCMark;resultados;informe;rendimiento;</translation>
    </message>
    <message>
        <source>Tallyview opens the result files that the benchmark programs 3DMark and PCMark save, from the .3dr and .pcr files of the 2003 to 2006 generations to the .3dmark-result and .3dmark-11-result files of today, and shows the machine&apos;s system summary and every score and test result in one window.</source>
        <translation>Tallyview abre los archivos de resultados que guardan los programas de benchmark 3DMark y PCMark, desde los archivos .3dr y .pcr de las generaciones de 2003 a 2006 hasta los archivos .3dmark-result y .3dmark-11-result actuales, y muestra en una sola ventana el resumen del sistema del equipo y todas las puntuaciones y resultados de las pruebas.</translation>
    </message>
    <message>
        <source>It exports the results as a fixed-column text report, as CSV for spreadsheets or as JSON for scripts, prints the report, saves copies of result files and comes with a help file. The tool tallyview-report does the same without a window, for any number of files at once.</source>
        <translation>Exporta los resultados como un informe de texto de columnas fijas, como CSV para hojas de cálculo o como JSON para scripts, imprime el informe, guarda copias de los archivos de resultados e incluye un archivo de ayuda. La herramienta tallyview-report hace lo mismo sin ventana, con cualquier número de archivos a la vez.</translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>System Model</source>
        <translation>Modelo del sistema</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Procesador</translation>
    </message>
    <message>
        <source>Physical Memory</source>
        <translation>Memoria física</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>Tarjeta gráfica</translation>
    </message>
    <message>
        <source>Video Memory</source>
        <translation>Memoria de vídeo</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
</context>
<context>
    <name>FreedesktopAssociations</name>
    <message>
        <source>%1 is a link to %2, which does not exist; nothing was changed.</source>
        <translation>%1 es un enlace a %2, que no existe; no se ha cambiado nada.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>%1 Help</source>
        <extracomment>the window title: the program&apos;s name, then &quot;Help&quot;</extracomment>
        <translation>Ayuda de %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>a tab of the help window: the table of contents</extracomment>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Type the keyword to find</source>
        <translation>Escriba la palabra clave que desea buscar</translation>
    </message>
    <message>
        <source>Index</source>
        <extracomment>a tab of the help window: the keywords of the help file, A to Z</extracomment>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Type the words to search for</source>
        <translation>Escriba las palabras que desea buscar</translation>
    </message>
    <message>
        <source>List Topics</source>
        <translation>Mostrar temas</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>a tab of the help window: a search of the pages&apos; words (a noun)</extracomment>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; cannot be opened.&lt;/p&gt;</source>
        <translation>&lt;p&gt;No se puede abrir el archivo de ayuda &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No topics found.</source>
        <translation>No se encontraron temas.</translation>
    </message>
</context>
<context>
    <name>LibraryIndexer</name>
    <message>
        <source>, %1 renamed or moved</source>
        <extracomment>added to the summary of reading the library&apos;s folders, its separator first</extracomment>
        <translation>, %1 renombrados o movidos</translation>
    </message>
    <message>
        <source>, %1 gone</source>
        <extracomment>added to the summary of reading the library&apos;s folders, its separator first: runs whose files went</extracomment>
        <translation>, %1 ya no están</translation>
    </message>
    <message>
        <source>; %1 could not be read</source>
        <extracomment>added to the summary of reading the library&apos;s folders, its separator first: files that could not be read</extracomment>
        <translation>; %1 no se pudieron leer</translation>
    </message>
    <message>
        <source>; stopped</source>
        <extracomment>ends the summary of reading the library&apos;s folders when the user stopped it, its separator first</extracomment>
        <translation>; detenido</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s): %1 read, %2 unchanged</source>
        <extracomment>the summary of reading the library&apos;s folders: files found, then how many of them were read or unchanged</extracomment>
        <translation>
            <numerusform>%n archivo: %1 leídos, %2 sin cambios</numerusform>
            <numerusform>%n archivos: %1 leídos, %2 sin cambios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n folder(s) could not be listed</source>
        <extracomment>added to the summary of reading the library&apos;s folders, its separator first</extracomment>
        <translation>
            <numerusform>; %n carpeta no se pudo listar</numerusform>
            <numerusform>; %n carpetas no se pudieron listar</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryModel</name>
    <message>
        <source>Date</source>
        <extracomment>a column of the runs table: when the run was made</extracomment>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <extracomment>a column of the runs table: the benchmark that was run</extracomment>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Preset</source>
        <extracomment>a column of the runs table: the benchmark&apos;s settings (Performance, Extreme)</extracomment>
        <translation>Preajuste</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>a column of the runs table: the run&apos;s score</extracomment>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Graphics card</source>
        <extracomment>a column of the runs table: the graphics card</extracomment>
        <translation>Tarjeta gráfica</translation>
    </message>
    <message>
        <source>Driver</source>
        <extracomment>a column of the runs table: the graphics driver&apos;s version</extracomment>
        <translation>Controlador</translation>
    </message>
    <message>
        <source>Processor</source>
        <extracomment>a column of the runs table: the processor</extracomment>
        <translation>Procesador</translation>
    </message>
    <message>
        <source>Memory</source>
        <extracomment>a column of the runs table: the computer&apos;s memory</extracomment>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Operating system</source>
        <extracomment>a column of the runs table: the operating system</extracomment>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>a column of the runs table: the result file&apos;s name</extracomment>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Folder</source>
        <extracomment>a column of the runs table: the folder the result file is in</extracomment>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>(no benchmark)</source>
        <extracomment>the group of the runs whose file names no benchmark</extracomment>
        <translation>(sin benchmark)</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %Ln runs</source>
        <extracomment>a group&apos;s row: the benchmark, then how many runs it holds</extracomment>
        <translation>
            <numerusform>%1 — %Ln ejecución</numerusform>
            <numerusform>%1 — %Ln ejecuciones</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryQuery</name>
    <message>
        <source>%1: wants a value (%1:...)</source>
        <extracomment>a search&apos;s field with nothing after its colon; %1 is the field&apos;s name as typed, never translated</extracomment>
        <translation>%1: requiere un valor (%1:...)</translation>
    </message>
    <message>
        <source>score: wants a number, with &lt; &gt; &lt;= &gt;= before it if you like (score:&gt;12000)</source>
        <extracomment>keep &quot;score:&quot; as it is: the search knows the field by that name</extracomment>
        <translation>score: requiere un número, precedido si lo desea de &lt; &gt; &lt;= &gt;= (score:&gt;12000)</translation>
    </message>
    <message>
        <source>%1: wants a date (%1:2025-01-01)</source>
        <extracomment>%1 is the field&apos;s name as typed (&quot;after&quot; or &quot;before&quot;), never translated</extracomment>
        <translation>%1: requiere una fecha (%1:2025-01-01)</translation>
    </message>
</context>
<context>
    <name>LibraryStore</name>
    <message>
        <source>The folder of %1 cannot be made.</source>
        <translation>No se puede crear la carpeta de %1.</translation>
    </message>
    <message>
        <source>The library %1 cannot be opened: %2</source>
        <translation>No se puede abrir la biblioteca %1: %2</translation>
    </message>
    <message>
        <source>The library %1 is not a library of Tallyview.</source>
        <translation>La biblioteca %1 no es una biblioteca de Tallyview.</translation>
    </message>
    <message>
        <source>The library %1 is made by a newer Tallyview (version %2).</source>
        <extracomment>%2 is the version of the program that made the library</extracomment>
        <translation>La biblioteca %1 se creó con un Tallyview más reciente (versión %2).</translation>
    </message>
    <message>
        <source>The library %1 is damaged (%2).</source>
        <extracomment>%2 is what the check of the database found</extracomment>
        <translation>La biblioteca %1 está dañada (%2).</translation>
    </message>
    <message>
        <source>The library %1 is not a library of Tallyview, and it cannot be moved aside.</source>
        <translation>La biblioteca %1 no es una biblioteca de Tallyview y no se puede apartar.</translation>
    </message>
    <message>
        <source>The library %1 is made by a newer Tallyview (version %2), and it cannot be moved aside.</source>
        <extracomment>%2 is the version of the program that made the library</extracomment>
        <translation>La biblioteca %1 se creó con un Tallyview más reciente (versión %2) y no se puede apartar.</translation>
    </message>
    <message>
        <source>The library %1 is damaged (%2), and it cannot be moved aside.</source>
        <extracomment>%2 is what the check of the database found</extracomment>
        <translation>La biblioteca %1 está dañada (%2) y no se puede apartar.</translation>
    </message>
    <message>
        <source>The library %1 was not a library of Tallyview; it was moved to %2 and a new one was made.</source>
        <extracomment>%2 is where the file was moved</extracomment>
        <translation>La biblioteca %1 no era una biblioteca de Tallyview; se movió a %2 y se creó una nueva.</translation>
    </message>
    <message>
        <source>The library %1 was made by a newer Tallyview (version %2); it was moved to %3 and a new one was made.</source>
        <extracomment>%2 is the version of the program that made the library, %3 where the file was moved</extracomment>
        <translation>La biblioteca %1 se creó con un Tallyview más reciente (versión %2); se movió a %3 y se creó una nueva.</translation>
    </message>
    <message>
        <source>The library %1 was damaged (%2); it was moved to %3 and a new one was made.</source>
        <extracomment>%2 is what the check of the database found, %3 where the file was moved</extracomment>
        <translation>La biblioteca %1 estaba dañada (%2); se movió a %3 y se creó una nueva.</translation>
    </message>
    <message>
        <source>The library %1 cannot be made.</source>
        <translation>No se puede crear la biblioteca %1.</translation>
    </message>
    <message>
        <source>A value&apos;s name was not kept.</source>
        <translation>No se guardó el nombre de un valor.</translation>
    </message>
</context>
<context>
    <name>Monitoring</name>
    <message>
        <source>FPS avg</source>
        <translation>FPS media</translation>
    </message>
    <message>
        <source>FPS min</source>
        <translation>FPS mín.</translation>
    </message>
    <message>
        <source>FPS max</source>
        <translation>FPS máx.</translation>
    </message>
    <message>
        <source>GPU MHz avg</source>
        <translation>GPU MHz media</translation>
    </message>
    <message>
        <source>GPU load % avg</source>
        <translation>Carga GPU % media</translation>
    </message>
    <message>
        <source>CPU MHz avg</source>
        <translation>CPU MHz media</translation>
    </message>
    <message>
        <source>CPU load % avg</source>
        <translation>Carga CPU % media</translation>
    </message>
    <message>
        <source>GPU °C avg</source>
        <translation>GPU °C media</translation>
    </message>
    <message>
        <source>GPU °C max</source>
        <translation>GPU °C máx.</translation>
    </message>
    <message>
        <source>CPU °C max</source>
        <translation>CPU °C máx.</translation>
    </message>
</context>
<context>
    <name>MonitoringCharts</name>
    <message>
        <source>value</source>
        <extracomment>the title of a chart&apos;s value axis when its series have no unit</extracomment>
        <translation>valor</translation>
    </message>
</context>
<context>
    <name>MonitoringOutput</name>
    <message>
        <source>loop %1: score %2 (%3 FPS measured)</source>
        <extracomment>one loop of a stress test: its number, its score, then the frame rate measured in it</extracomment>
        <translation>ciclo %1: puntuación %2 (%3 FPS medidos)</translation>
    </message>
    <message>
        <source>loop %1: score %2</source>
        <extracomment>one loop of a stress test: its number, then its score</extracomment>
        <translation>ciclo %1: puntuación %2</translation>
    </message>
    <message>
        <source>loop %1: %2 FPS measured</source>
        <extracomment>one loop of a stress test: its number, then the frame rate measured in it</extracomment>
        <translation>ciclo %1: %2 FPS medidos</translation>
    </message>
    <message>
        <source>loop %1: </source>
        <extracomment>one loop of a stress test of which nothing is known but its number</extracomment>
        <translation>ciclo %1: </translation>
    </message>
    <message>
        <source>Stress test: best %1, worst %2, frame rate stability %3 %</source>
        <extracomment>%1 and %2: the best and the worst loop (&quot;loop 3: score 3,660&quot;); %3 the stability in percent</extracomment>
        <translation>Prueba de estrés: mejor %1, peor %2, estabilidad de la velocidad de fotogramas %3 %</translation>
    </message>
    <message>
        <source>Stress test: best %1, worst %2, frame rate stability %3 %, GPU temperature %4 °C higher in the last loop</source>
        <extracomment>%1 and %2: the best and the worst loop (&quot;loop 3: score 3,660&quot;); %3 the stability; %4 the temperature&apos;s rise</extracomment>
        <translation>Prueba de estrés: mejor %1, peor %2, estabilidad de la velocidad de fotogramas %3 %, temperatura de la GPU %4 °C más alta en el último ciclo</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>The report cannot be read back: %1</source>
        <translation>No se puede volver a leer el informe: %1</translation>
    </message>
    <message>
        <source>The printer %1 cannot be used.</source>
        <translation>No se puede usar la impresora %1.</translation>
    </message>
    <message>
        <source>No printer is installed or available.</source>
        <translation>No hay ninguna impresora instalada o disponible.</translation>
    </message>
    <message>
        <source>This will print the mark result on %1</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>Se imprimirá el resultado del benchmark en %1</translation>
    </message>
    <message>
        <source>No temporary file can be made for the report.</source>
        <translation>No se puede crear un archivo temporal para el informe.</translation>
    </message>
    <message>
        <source>Mark result</source>
        <extracomment>the name of the print job, as the printer&apos;s queue lists it</extracomment>
        <translation>Resultado del benchmark</translation>
    </message>
</context>
<context>
    <name>ReadMessages</name>
    <message>
        <source>The file is damaged or incomplete (the ZIP archive ends early).</source>
        <translation>El archivo está dañado o incompleto (el archivo ZIP termina antes de tiempo).</translation>
    </message>
    <message>
        <source>The file is not a ZIP archive.</source>
        <translation>El archivo no está en formato ZIP.</translation>
    </message>
    <message>
        <source>The archive is damaged: entry %1: %2.</source>
        <translation>El archivo comprimido está dañado: entrada %1: %2.</translation>
    </message>
    <message>
        <source>The archive is damaged: %1: %2.</source>
        <translation>El archivo comprimido está dañado: %1: %2.</translation>
    </message>
    <message>
        <source>The archive is damaged: %1.</source>
        <translation>El archivo comprimido está dañado: %1.</translation>
    </message>
    <message>
        <source>The archive holds %1 entries, more than the %2 a result file may have.</source>
        <translation>El archivo comprimido contiene %1 entradas, más de las %2 que puede tener un archivo de resultados.</translation>
    </message>
    <message>
        <source>%1 would unpack to %2 MB, more than the %3 MB an XML document of a result file may have.</source>
        <translation>%1 ocuparía %2 MB al descomprimirse, más de los %3 MB que puede tener un documento XML de un archivo de resultados.</translation>
    </message>
    <message>
        <source>%1 would unpack to %2 MB, more than the %3 MB a member of a result file may have.</source>
        <translation>%1 ocuparía %2 MB al descomprimirse, más de los %3 MB que puede tener un componente de un archivo de resultados.</translation>
    </message>
    <message>
        <source>%1 would unpack to %2 MB, more than the %3 MB it may have in a result file.</source>
        <translation>%1 ocuparía %2 MB al descomprimirse, más de los %3 MB permitidos en un archivo de resultados.</translation>
    </message>
    <message>
        <source>The archive would unpack to %1 MB, more than the %2 MB a result file may have.</source>
        <translation>El archivo comprimido ocuparía %1 MB al descomprimirse, más de los %2 MB que puede tener un archivo de resultados.</translation>
    </message>
    <message>
        <source>The archive would unpack to more than a result file may: %1 is %2 MB.</source>
        <translation>Al descomprimirse, el archivo comprimido ocuparía más de lo permitido para un archivo de resultados: %1 ocupa %2 MB.</translation>
    </message>
    <message>
        <source>%1 is not in the archive.</source>
        <translation>%1 no está en el archivo comprimido.</translation>
    </message>
    <message>
        <source>%1 is encrypted with a password.</source>
        <translation>%1 está cifrado con contraseña.</translation>
    </message>
    <message>
        <source>The archive holds none of the documents of a result file (%1).</source>
        <translation>El archivo comprimido no contiene ninguno de los documentos de un archivo de resultados (%1).</translation>
    </message>
    <message>
        <source>Result.xml is missing.</source>
        <translation>Falta Result.xml.</translation>
    </message>
    <message>
        <source>The entry point %1 is missing in %2.</source>
        <translation>Falta el punto de entrada %1 en %2.</translation>
    </message>
    <message>
        <source>The file is not well-formed XML.</source>
        <translation>El archivo no es XML bien formado.</translation>
    </message>
    <message>
        <source>The file is not an exported result: its root element is &quot;%1&quot;.</source>
        <translation>El archivo no es un resultado exportado: su elemento raíz es &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 is %2 MB, more than the %3 MB an XML document of a result file may have.</source>
        <translation>%1 ocupa %2 MB, más de los %3 MB que puede tener un documento XML de un archivo de resultados.</translation>
    </message>
    <message>
        <source>There is not enough memory to read %1.</source>
        <translation>No hay memoria suficiente para leer %1.</translation>
    </message>
    <message>
        <source>%1 declares entities that expand far beyond the document&apos;s own size; it is not read.</source>
        <translation>%1 declara entidades que se expanden mucho más allá del tamaño del propio documento; el documento no se lee.</translation>
    </message>
    <message>
        <source>%1 has no attribute &quot;%2&quot;.</source>
        <translation>%1 no tiene el atributo &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1 has fewer than %2 child nodes.</source>
        <translation>%1 tiene menos de %2 nodos hijos.</translation>
    </message>
    <message>
        <source>%1 has no parent.</source>
        <translation>%1 no tiene nodo padre.</translation>
    </message>
    <message>
        <source>The document has no element %1.</source>
        <translation>El documento no tiene ningún elemento %1.</translation>
    </message>
    <message>
        <source>A node that is not there was used.</source>
        <translation>Se usó un nodo que no existe.</translation>
    </message>
    <message>
        <source>The element %1</source>
        <extracomment>the subject of a message about an XML document: an element&apos;s name follows</extracomment>
        <translation>El elemento %1</translation>
    </message>
    <message>
        <source>The document</source>
        <translation>El documento</translation>
    </message>
    <message>
        <source>A node without a name</source>
        <translation>Un nodo sin nombre</translation>
    </message>
    <message>
        <source>A number is too large (overflow).</source>
        <translation>Un número es demasiado grande (desbordamiento).</translation>
    </message>
    <message>
        <source>A value divides by zero (zero to a negative power).</source>
        <translation>Un valor provoca una división entre cero (cero elevado a una potencia negativa).</translation>
    </message>
    <message>
        <source>A value is not a real number (a negative base with a fractional exponent).</source>
        <translation>Un valor no es un número real (base negativa con exponente fraccionario).</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Memoria insuficiente.</translation>
    </message>
    <message>
        <source>Unable to open it.</source>
        <translation>No se puede abrir el archivo.</translation>
    </message>
    <message>
        <source>Result.xml holds no results.</source>
        <translation>Result.xml no contiene resultados.</translation>
    </message>
    <message>
        <source>Result.xml is missing: no results shown</source>
        <translation>Falta Result.xml: no se muestran resultados</translation>
    </message>
    <message>
        <source>Result.xml is not well-formed: no results shown</source>
        <translation>Result.xml no está bien formado: no se muestran resultados</translation>
    </message>
    <message>
        <source>%1 is not well-formed: %2</source>
        <extracomment>%1 a document of the file, %2 what is not shown for it (&quot;no system information shown&quot;)</extracomment>
        <translation>%1 no está bien formado: %2</translation>
    </message>
    <message>
        <source>no system information shown</source>
        <translation>no se muestra información del sistema</translation>
    </message>
    <message>
        <source>no run information shown</source>
        <translation>no se muestra información de la ejecución</translation>
    </message>
    <message>
        <source>Read as a %1 result file, as what it holds says; its name says %2.</source>
        <extracomment>%1 and %2: kinds of result files (&quot;current 3DMark&quot;, &quot;3DMark 11&quot;, &quot;no kind&quot;)</extracomment>
        <translation>Se leyó como archivo de resultados de tipo &quot;%1&quot;, según su contenido; tipo según su nombre: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>current 3DMark</source>
        <extracomment>a kind of result file: the newer 3DMark&apos;s</extracomment>
        <translation>3DMark actual</translation>
    </message>
    <message>
        <source>exported</source>
        <extracomment>a kind of result file: the results the benchmark&apos;s command line exports as XML</extracomment>
        <translation>exportado</translation>
    </message>
    <message>
        <source>no kind</source>
        <extracomment>a file whose name is of no kind of result file</extracomment>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Only current 3DMark result files (.3dmark-result) hold monitoring data.</source>
        <translation>Solo los archivos de resultados actuales de 3DMark (.3dmark-result) contienen datos de monitorización.</translation>
    </message>
    <message>
        <source>There is not enough memory to read the monitoring data.</source>
        <translation>No hay memoria suficiente para leer los datos de monitorización.</translation>
    </message>
    <message>
        <source>Monitoring.csv has %1 columns, more than the %2 a run may record; not read.</source>
        <translation>Monitoring.csv tiene %1 columnas, más de las %2 que puede registrar una ejecución; no se ha leído.</translation>
    </message>
    <message>
        <source>Monitoring.csv holds more than %1 values; not read.</source>
        <translation>Monitoring.csv contiene más de %1 valores; no se ha leído.</translation>
    </message>
    <message>
        <source>Monitoring.csv has no time column (BM/RunTimeSeconds:E).</source>
        <translation>Monitoring.csv no tiene columna de tiempo (BM/RunTimeSeconds:E).</translation>
    </message>
    <message>
        <source>The file has no monitoring data (Monitoring.csv).</source>
        <translation>El archivo no contiene datos de monitorización (Monitoring.csv).</translation>
    </message>
    <message>
        <source>Monitoring.csv is empty.</source>
        <translation>Monitoring.csv está vacío.</translation>
    </message>
    <message>
        <source>Monitoring.csv marks %1 tests, more than the %2 a run may have; not read.</source>
        <translation>Monitoring.csv indica %1 pruebas, más de las %2 que puede tener una ejecución; no se ha leído.</translation>
    </message>
    <message>
        <source>Monitoring.csv holds no samples.</source>
        <translation>Monitoring.csv no contiene muestras.</translation>
    </message>
    <message>
        <source>Not found at its path since %1.</source>
        <extracomment>why a run of the library is greyed: %1 is the date and time its file was missed</extracomment>
        <translation>No se encuentra en su ruta desde %1.</translation>
    </message>
</context>
<context>
    <name>Regressions</name>
    <message>
        <source>%1 against the last %2 runs of this benchmark</source>
        <extracomment>why a run is marked: its score&apos;s difference to the earlier runs&apos;, then how many runs that is</extracomment>
        <translation>%1 frente a las últimas %2 ejecuciones de este benchmark</translation>
    </message>
    <message>
        <source>%1 against the last %2 runs of this benchmark on this %3</source>
        <extracomment>why a run is marked: its score&apos;s difference, how many runs, then the graphics card</extracomment>
        <translation>%1 frente a las últimas %2 ejecuciones de este benchmark en esta %3</translation>
    </message>
    <message>
        <source>%1 against the last %2 runs of %3</source>
        <extracomment>why a run is marked: its score&apos;s difference, how many runs, then the benchmark</extracomment>
        <translation>%1 frente a las últimas %2 ejecuciones de %3</translation>
    </message>
    <message>
        <source>%1 against the last %2 runs of %3 on this %4</source>
        <extracomment>why a run is marked: its score&apos;s difference, how many runs, the benchmark, then the card</extracomment>
        <translation>%1 frente a las últimas %2 ejecuciones de %3 en esta %4</translation>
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
        <translation>No se pudo crear el archivo PDF.</translation>
    </message>
    <message>
        <source>System Information</source>
        <extracomment>the heading of the summary of the computer</extracomment>
        <translation>Información del sistema</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>the heading of the list of results</extracomment>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Monitoring (measured during the run, not the tests&apos; results)</source>
        <translation>Monitorización (medida durante la ejecución, no son resultados de las pruebas)</translation>
    </message>
    <message>
        <source>Test</source>
        <extracomment>the heading of the column of the tests&apos; names</extracomment>
        <translation>Prueba</translation>
    </message>
</context>
<context>
    <name>ShownNames</name>
    <message>
        <source>Graphics score</source>
        <translation>Puntuación de gráficos</translation>
    </message>
    <message>
        <source>CPU score</source>
        <translation>Puntuación de CPU</translation>
    </message>
    <message>
        <source>Physics score</source>
        <translation>Puntuación de física</translation>
    </message>
    <message>
        <source>Combined score</source>
        <translation>Puntuación combinada</translation>
    </message>
    <message>
        <source>Storage score</source>
        <translation>Puntuación de almacenamiento</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Frame rate stability</source>
        <translation>Estabilidad de la velocidad de fotogramas</translation>
    </message>
    <message>
        <source>Best loop score</source>
        <translation>Puntuación del mejor ciclo</translation>
    </message>
    <message>
        <source>Worst loop score</source>
        <translation>Puntuación del peor ciclo</translation>
    </message>
    <message>
        <source>Stress test result</source>
        <translation>Resultado de la prueba de estrés</translation>
    </message>
    <message>
        <source>Loops done</source>
        <translation>Ciclos completados</translation>
    </message>
    <message>
        <source>Average frame rate</source>
        <translation>Velocidad media de fotogramas</translation>
    </message>
    <message>
        <source>Average bandwidth</source>
        <translation>Ancho de banda medio</translation>
    </message>
    <message>
        <source>Average access time</source>
        <translation>Tiempo de acceso medio</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Velocidad de fotogramas</translation>
    </message>
    <message>
        <source>Frame rate, loop average</source>
        <translation>Velocidad de fotogramas, media del ciclo</translation>
    </message>
    <message>
        <source>CPU load</source>
        <translation>Carga de la CPU</translation>
    </message>
    <message>
        <source>CPU utility</source>
        <translation>Utilidad de la CPU</translation>
    </message>
    <message>
        <source>CPU power (as reported)</source>
        <translation>Potencia de la CPU (valor indicado)</translation>
    </message>
    <message>
        <source>CPU clock (average)</source>
        <translation>Frecuencia de la CPU (media)</translation>
    </message>
    <message>
        <source>CPU temperature (highest)</source>
        <translation>Temperatura de la CPU (máxima)</translation>
    </message>
    <message>
        <source>GPU clock</source>
        <translation>Frecuencia de la GPU</translation>
    </message>
    <message>
        <source>GPU temperature</source>
        <translation>Temperatura de la GPU</translation>
    </message>
    <message>
        <source>GPU load</source>
        <translation>Carga de la GPU</translation>
    </message>
    <message>
        <source>Memory clock</source>
        <translation>Frecuencia de la memoria</translation>
    </message>
    <message>
        <source>Fan speed</source>
        <translation>Velocidad del ventilador</translation>
    </message>
    <message>
        <source>Video memory used</source>
        <translation>Memoria de vídeo en uso</translation>
    </message>
    <message>
        <source>System memory used</source>
        <translation>Memoria del sistema en uso</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Procesador</translation>
    </message>
    <message>
        <source>Stress test</source>
        <translation>Prueba de estrés</translation>
    </message>
    <message>
        <source>GPU temperature rise</source>
        <translation>Aumento de temperatura de la GPU</translation>
    </message>
    <message>
        <source>Frame rate, average</source>
        <translation>Velocidad de fotogramas, media</translation>
    </message>
    <message>
        <source>Frame rate, minimum</source>
        <translation>Velocidad de fotogramas, mínima</translation>
    </message>
    <message>
        <source>Frame rate, maximum</source>
        <translation>Velocidad de fotogramas, máxima</translation>
    </message>
    <message>
        <source>GPU temperature, average</source>
        <translation>Temperatura de la GPU, media</translation>
    </message>
    <message>
        <source>GPU temperature, maximum</source>
        <translation>Temperatura de la GPU, máxima</translation>
    </message>
    <message>
        <source>GPU clock, average</source>
        <translation>Frecuencia de la GPU, media</translation>
    </message>
    <message>
        <source>GPU load, average</source>
        <translation>Carga de la GPU, media</translation>
    </message>
    <message>
        <source>CPU temperature, maximum</source>
        <translation>Temperatura de la CPU, máxima</translation>
    </message>
    <message>
        <source>CPU clock, average</source>
        <translation>Frecuencia de la CPU, media</translation>
    </message>
    <message>
        <source>CPU load, average</source>
        <translation>Carga de la CPU, media</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Ancho de banda</translation>
    </message>
    <message>
        <source>Access time</source>
        <translation>Tiempo de acceso</translation>
    </message>
    <message>
        <source>average</source>
        <extracomment>a column of access times, under &quot;Access time&quot;</extracomment>
        <translation>medio</translation>
    </message>
    <message>
        <source>50th percentile</source>
        <translation>Percentil 50</translation>
    </message>
    <message>
        <source>90th percentile</source>
        <translation>Percentil 90</translation>
    </message>
    <message>
        <source>95th percentile</source>
        <translation>Percentil 95</translation>
    </message>
    <message>
        <source>99th percentile</source>
        <translation>Percentil 99</translation>
    </message>
    <message>
        <source>99.99th percentile</source>
        <translation>Percentil 99,99</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Mainboard and BIOS</source>
        <translation>Placa base y BIOS</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>the section of the system details about the benchmark&apos;s run</extracomment>
        <translation>Ejecución</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Code name</source>
        <translation>Nombre en clave</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Socket</translation>
    </message>
    <message>
        <source>Cores and threads</source>
        <translation>Núcleos e hilos</translation>
    </message>
    <message>
        <source>Highest clock</source>
        <translation>Frecuencia máxima</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Tarjeta</translation>
    </message>
    <message>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Boost clock</source>
        <translation>Frecuencia boost</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Controlador</translation>
    </message>
    <message>
        <source>Driver date</source>
        <translation>Fecha del controlador</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>BIOS date</source>
        <translation>Fecha de la BIOS</translation>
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
        <translation>Canales</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Timings</source>
        <translation>Timings</translation>
    </message>
    <message>
        <source>CAS latency</source>
        <translation>Latencia CAS</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Chipset</source>
        <translation>Chipset</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Compilación</translation>
    </message>
    <message>
        <source>Service pack</source>
        <translation>Service Pack</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arquitectura</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Pruebas</translation>
    </message>
    <message>
        <source>Run date</source>
        <translation>Fecha de ejecución</translation>
    </message>
    <message>
        <source>Graphics driver</source>
        <translation>Controlador gráfico</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preajuste</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Configuración personalizada</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Graphics API</source>
        <translation>API gráfica</translation>
    </message>
    <message>
        <source>V-sync</source>
        <translation>V-sync</translation>
    </message>
    <message>
        <source>Window</source>
        <extracomment>the run setting: windowed, full screen or borderless</extracomment>
        <translation>Modo de pantalla</translation>
    </message>
    <message>
        <source>Loops</source>
        <translation>Ciclos</translation>
    </message>
    <message>
        <source>Graphics cards</source>
        <translation>Tarjetas gráficas</translation>
    </message>
    <message>
        <source>Display on the tested card</source>
        <translation>Pantalla en la tarjeta probada</translation>
    </message>
    <message>
        <source>Failed</source>
        <extracomment>the run setting naming the tests that failed</extracomment>
        <translation>Pruebas fallidas</translation>
    </message>
    <message>
        <source>Validity</source>
        <extracomment>whether the run counts for the online ranking</extracomment>
        <translation>Validez</translation>
    </message>
    <message>
        <source>%1 - loop %2</source>
        <extracomment>a group of results: the benchmark&apos;s name, then the loop&apos;s number</extracomment>
        <translation>%1 - ciclo %2</translation>
    </message>
    <message>
        <source>%1 score</source>
        <extracomment>a result of CPU Profile: the test (&quot;Max threads&quot;, &quot;8 threads&quot;), then &quot;score&quot;</extracomment>
        <translation>Puntuación de %1</translation>
    </message>
    <message>
        <source>%1 time</source>
        <extracomment>a result of CPU Profile: the test (&quot;Max threads&quot;, &quot;8 threads&quot;), then &quot;time&quot;</extracomment>
        <translation>Tiempo de %1</translation>
    </message>
    <message>
        <source>%1 bandwidth</source>
        <extracomment>a result of the Storage benchmark: the trace (&quot;Overwatch load&quot;), then &quot;bandwidth&quot;</extracomment>
        <translation>Ancho de banda de %1</translation>
    </message>
    <message>
        <source>%1 average access time</source>
        <extracomment>a result of the Storage benchmark: the trace (&quot;Overwatch load&quot;), then &quot;average access time&quot;</extracomment>
        <translation>Tiempo de acceso medio de %1</translation>
    </message>
    <message>
        <source>Monitoring: %1</source>
        <extracomment>a group of the compare window: what monitoring measured in a test or a loop (&quot;Graphics test 1&quot;, &quot;Loop 3&quot;)</extracomment>
        <translation>Monitorización: %1</translation>
    </message>
    <message>
        <source>Core %1 clock</source>
        <extracomment>a monitoring series: the processor core&apos;s number</extracomment>
        <translation>Frecuencia del núcleo %1</translation>
    </message>
    <message>
        <source>Core %1 temperature</source>
        <extracomment>a monitoring series: the processor core&apos;s number</extracomment>
        <translation>Temperatura del núcleo %1</translation>
    </message>
    <message>
        <source>%1 temperature</source>
        <extracomment>a monitoring series of a drive: the sensor&apos;s name as the file gives it, then &quot;temperature&quot;</extracomment>
        <translation>Temperatura %1</translation>
    </message>
    <message>
        <source>Graphics card %1</source>
        <extracomment>a graphics card the file does not name: its number</extracomment>
        <translation>Tarjeta gráfica %1</translation>
    </message>
    <message>
        <source>Drive %1</source>
        <translation>Unidad %1</translation>
    </message>
    <message>
        <source>Loop %1</source>
        <extracomment>one loop of a stress test, as a part of the monitoring</extracomment>
        <translation>Ciclo %1</translation>
    </message>
    <message>
        <source>Best loop score (loop %1)</source>
        <translation>Puntuación del mejor ciclo (ciclo %1)</translation>
    </message>
    <message>
        <source>Worst loop score (loop %1)</source>
        <translation>Puntuación del peor ciclo (ciclo %1)</translation>
    </message>
    <message>
        <source>Best loop (loop %1), measured frame rate</source>
        <translation>Mejor ciclo (ciclo %1), velocidad de fotogramas medida</translation>
    </message>
    <message>
        <source>Worst loop (loop %1), measured frame rate</source>
        <translation>Peor ciclo (ciclo %1), velocidad de fotogramas medida</translation>
    </message>
    <message>
        <source>Card %1</source>
        <extracomment>one of several graphics cards of the system details</extracomment>
        <translation>Tarjeta %1</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <extracomment>a line of the system details about one of several graphics cards: its number, then the line (&quot;Driver&quot;)</extracomment>
        <translation>Tarjeta %1: %2</translation>
    </message>
    <message>
        <source>Module %1</source>
        <extracomment>a memory module of the system details</extracomment>
        <translation>Módulo %1</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>Pantalla %1</translation>
    </message>
    <message numerus="yes">
        <source>Highest clock, %n thread(s)</source>
        <extracomment>the processor&apos;s highest clock with this many threads busy</extracomment>
        <translation>
            <numerusform>Frecuencia máxima, %n hilo</numerusform>
            <numerusform>Frecuencia máxima, %n hilos</numerusform>
        </translation>
    </message>
    <message>
        <source>Threads, %1</source>
        <extracomment>the number of threads a test of the run used: the test&apos;s name</extracomment>
        <translation>Hilos, %1</translation>
    </message>
</context>
<context>
    <name>ShownValues</name>
    <message>
        <source>Passed</source>
        <translation>Superado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>No superado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>En ventana</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Borderless</source>
        <translation>Sin bordes</translation>
    </message>
    <message>
        <source>until stopped</source>
        <extracomment>the number of loops of a stress test run until the user stopped it</extracomment>
        <translation>hasta que se detenga</translation>
    </message>
    <message>
        <source>scores are not comparable with default runs</source>
        <translation>puntuaciones no comparables con las de la configuración predeterminada</translation>
    </message>
    <message>
        <source>not recorded in the file</source>
        <translation>no consta en el archivo</translation>
    </message>
    <message>
        <source>The run</source>
        <extracomment>a failed test of the run, when the run as a whole failed</extracomment>
        <translation>La ejecución</translation>
    </message>
    <message>
        <source>Failed (code %1)</source>
        <extracomment>a test that failed with an error code</extracomment>
        <translation>Error (código %1)</translation>
    </message>
    <message>
        <source>%1, pass %2: code %3</source>
        <extracomment>a failed test: its name, the loop it failed in, the error code</extracomment>
        <translation>%1, ciclo %2: código %3</translation>
    </message>
    <message>
        <source>%1: code %2</source>
        <extracomment>a failed test: its name, then the error code</extracomment>
        <translation>%1: código %2</translation>
    </message>
    <message numerus="yes">
        <source>%n core(s), %1</source>
        <extracomment>the processor&apos;s cores and threads, &quot;8 cores, 16 threads&quot;: the cores</extracomment>
        <translation>
            <numerusform>%n núcleo, %1</numerusform>
            <numerusform>%n núcleos, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n core(s)</source>
        <translation>
            <numerusform>%n núcleo</numerusform>
            <numerusform>%n núcleos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thread(s)</source>
        <translation>
            <numerusform>%n hilo</numerusform>
            <numerusform>%n hilos</numerusform>
        </translation>
    </message>
    <message>
        <source>scale %1 %</source>
        <extracomment>a display&apos;s scale in percent</extracomment>
        <translation>escala %1 %</translation>
    </message>
    <message>
        <source>%1 (now at %2)</source>
        <extracomment>a bus as the card can use it, then as it ran when it was read (&quot;PCIe 4.0 x8&quot;)</extracomment>
        <translation>%1 (actualmente %2)</translation>
    </message>
</context>
<context>
    <name>StartUpChecks</name>
    <message>
        <source>Required file is missing or currupted : %1</source>
        <extracomment>%1 is the file name of a library the program needs</extracomment>
        <translation>Falta un archivo necesario o está dañado: %1</translation>
    </message>
</context>
<context>
    <name>VirtualKeys</name>
    <message>
        <source>Backspace</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Tab</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Shift</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Mayús</translation>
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
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Bloq Mayús</translation>
    </message>
    <message>
        <source>Esc</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Page Up</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Re Pág</translation>
    </message>
    <message>
        <source>Page Down</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Av Pág</translation>
    </message>
    <message>
        <source>End</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Home</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Left</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Prnt Scrn</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Impr Pant</translation>
    </message>
    <message>
        <source>Insert</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Del</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Supr</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Bloq Num</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Bloq Despl</translation>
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
        <translation>Num Supr</translation>
    </message>
    <message>
        <source>Num /</source>
        <extracomment>a key of the numeric keypad</extracomment>
        <translation>Num /</translation>
    </message>
    <message>
        <source>Key %1</source>
        <extracomment>a key without a name; %1 is its code</extracomment>
        <translation>Tecla %1</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <extracomment>the title of the About box</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Author :</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Website :</source>
        <translation>Sitio web:</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Visitar %1</translation>
    </message>
    <message>
        <source>E-mail :</source>
        <translation>Correo electrónico:</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source>License :</source>
        <translation>Licencia:</translation>
    </message>
    <message>
        <source>GNU GPL 3 or later</source>
        <extracomment>the program&apos;s licence: the GNU General Public License, version 3 or any later version</extracomment>
        <translation>GNU GPL 3 o posterior</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Contrato de licencia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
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
            <numerusform>Media de %n ejecución
Mínimo %1
Máximo %2
Dispersión %3 (%4 %)</numerusform>
            <numerusform>Media de %n ejecuciones
Mínimo %1
Máximo %2
Dispersión %3 (%4 %)</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare - %1</source>
        <translation>Comparación - %1</translation>
    </message>
    <message>
        <source>Sets by folder</source>
        <translation>Conjuntos por carpeta</translation>
    </message>
    <message>
        <source>One column a folder: the mean of its runs</source>
        <translation>Una columna por carpeta: la media de sus ejecuciones</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy the selected cells as tab-separated text (Ctrl+C)</source>
        <translation>Copiar las celdas seleccionadas como texto separado por tabulaciones (Ctrl+C)</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>The comparison could not be written to %1: %2</source>
        <translation>No se pudo escribir la comparación en %1: %2</translation>
    </message>
    <message>
        <source>Add &amp;Files…</source>
        <translation>Añadir &amp;archivos…</translation>
    </message>
    <message>
        <source>Add result files, each a column of its own</source>
        <translation>Añadir archivos de resultados, cada uno en su propia columna</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Add F&amp;older…</source>
        <translation>Añadir &amp;carpeta…</translation>
    </message>
    <message>
        <source>Add every result file under a folder, as one set</source>
        <translation>Añadir todos los archivos de resultados de una carpeta, como un conjunto</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>No result files were found in %1.</source>
        <translation>No se encontraron archivos de resultados en %1.</translation>
    </message>
    <message>
        <source>Make Baseline</source>
        <translation>Usar como referencia</translation>
    </message>
    <message>
        <source>Add to Set…</source>
        <translation>Añadir al conjunto…</translation>
    </message>
    <message>
        <source>Add to Set</source>
        <translation>Añadir al conjunto</translation>
    </message>
    <message>
        <source>The set&apos;s name (a new name makes a new set):</source>
        <translation>Nombre del conjunto (un nombre nuevo crea un conjunto nuevo):</translation>
    </message>
    <message>
        <source>Take Out of the Set</source>
        <translation>Quitar del conjunto</translation>
    </message>
    <message numerus="yes">
        <source>Compare %n runs - %1</source>
        <translation>
            <numerusform>Comparar %n ejecución - %1</numerusform>
            <numerusform>Comparar %n ejecuciones - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not compared:
%1</source>
        <extracomment>above the files that could not be read, one a line</extracomment>
        <translation>No comparados:
%1</translation>
    </message>
    <message>
        <source>The baseline</source>
        <translation>La referencia</translation>
    </message>
    <message>
        <source>Click to make it the baseline</source>
        <translation>Haga clic para usarla como referencia</translation>
    </message>
    <message numerus="yes">
        <source>(%n runs)</source>
        <extracomment>under a column&apos;s title: the runs of a set</extracomment>
        <translation>
            <numerusform>(%n ejecución)</numerusform>
            <numerusform>(%n ejecuciones)</numerusform>
        </translation>
    </message>
    <message>
        <source>baseline</source>
        <extracomment>under a column&apos;s title: the others are measured against this column</extracomment>
        <translation>referencia</translation>
    </message>
</context>
<context>
    <name>frmLibrary</name>
    <message>
        <source>Library - %1</source>
        <translation>Biblioteca - %1</translation>
    </message>
    <message>
        <source>&amp;Add Folder…</source>
        <translation>&amp;Añadir carpeta…</translation>
    </message>
    <message>
        <source>Every result file under a folder joins the library, and new ones as they come</source>
        <translation>Todos los archivos de resultados de una carpeta se añaden a la biblioteca, y también los nuevos a medida que aparecen</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>&amp;Rescan</source>
        <translation>&amp;Volver a examinar</translation>
    </message>
    <message>
        <source>Read what is new or changed in the library&apos;s folders</source>
        <translation>Leer lo que es nuevo o ha cambiado en las carpetas de la biblioteca</translation>
    </message>
    <message>
        <source>Search: words, gpu:4070, driver:561, score:&gt;12000, after:2025-01-01</source>
        <extracomment>keep gpu:, driver:, score: and after: as they are: the search knows its fields by these names</extracomment>
        <translation>Buscar: palabras, gpu:4070, driver:561, score:&gt;12000, after:2025-01-01</translation>
    </message>
    <message>
        <source>E&amp;xport…</source>
        <translation>E&amp;xportar…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>The runs could not be written to %1: %2</source>
        <translation>No se pudieron escribir las ejecuciones en %1: %2</translation>
    </message>
    <message>
        <source>&amp;Group by benchmark</source>
        <translation>A&amp;grupar por benchmark</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Trend of</source>
        <extracomment>before the list of values to chart: the score, or any value of the benchmark&apos;s runs</extracomment>
        <translation>Tendencia de</translation>
    </message>
    <message numerus="yes">
        <source>Library (%n runs) - %1</source>
        <translation>
            <numerusform>Biblioteca (%n ejecución) - %1</numerusform>
            <numerusform>Biblioteca (%n ejecuciones) - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No runs yet: Add Folder… to begin.</source>
        <extracomment>&quot;Add Folder…&quot; is the button of that name</extracomment>
        <translation>Aún no hay ejecuciones: use Añadir carpeta… para empezar.</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>the value charted when the benchmark names its score none</extracomment>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>All runs</source>
        <extracomment>the line through every run of the chart</extracomment>
        <translation>Todas las ejecuciones</translation>
    </message>
    <message>
        <source>Fell behind</source>
        <extracomment>the rings around the runs that scored well below the ones before</extracomment>
        <translation>Por debajo de lo habitual</translation>
    </message>
    <message>
        <source>(no card named)</source>
        <translation>(sin tarjeta indicada)</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Comparar</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <extracomment>a verb: open the run&apos;s file in the main window</extracomment>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Show &amp;Monitoring</source>
        <translation>Mostrar &amp;monitorización</translation>
    </message>
    <message>
        <source>Open Containing &amp;Folder</source>
        <translation>Abrir ca&amp;rpeta contenedora</translation>
    </message>
    <message>
        <source>&amp;Remove from Library</source>
        <translation>&amp;Quitar de la biblioteca</translation>
    </message>
    <message>
        <source>The runs could not be taken out of the library: %1</source>
        <translation>No se pudieron quitar las ejecuciones de la biblioteca: %1</translation>
    </message>
    <message>
        <source>The folder could not be added to the library: %1</source>
        <translation>No se pudo añadir la carpeta a la biblioteca: %1</translation>
    </message>
    <message>
        <source>Reading the folders…</source>
        <translation>Leyendo las carpetas…</translation>
    </message>
    <message>
        <source>%1: the folder cannot be read.</source>
        <translation>%1: no se puede leer la carpeta.</translation>
    </message>
    <message>
        <source>The library could not be written: %1</source>
        <translation>No se pudo escribir la biblioteca: %1</translation>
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
        <translation>Propiedad</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>frmMonitoring</name>
    <message>
        <source>Monitoring - %1</source>
        <translation>Monitorización - %1</translation>
    </message>
    <message>
        <source>Series</source>
        <extracomment>the header of the list of measured series (temperatures, clocks, frame rate)</extracomment>
        <translation>Series</translation>
    </message>
    <message>
        <source>Measured during the run: these are not the tests&apos; results.</source>
        <translation>Medido durante la ejecución: no son los resultados de las pruebas.</translation>
    </message>
    <message>
        <source>Save as &amp;PNG…</source>
        <translation>Guardar como &amp;PNG…</translation>
    </message>
    <message>
        <source>Save as S&amp;VG…</source>
        <translation>Guardar como S&amp;VG…</translation>
    </message>
    <message>
        <source>&amp;Whole Run</source>
        <extracomment>shows the charts over the whole run again, after a zoom</extracomment>
        <translation>Ejecución &amp;completa</translation>
    </message>
    <message>
        <source>%1 - Monitoring - %2</source>
        <extracomment>%1 is the result file&apos;s name, %2 the program&apos;s</extracomment>
        <translation>%1 - Monitorización - %2</translation>
    </message>
    <message>
        <source>The file has no monitoring series to chart.</source>
        <translation>El archivo no tiene series de monitorización que representar.</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <extracomment>the group of the series the benchmark records itself, beside the processor, cards and drives</extracomment>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Test</source>
        <extracomment>a column of the statistics: the test of the run the line is for</extracomment>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Trace</source>
        <extracomment>a column of the storage results: the recorded disk workload the line is for</extracomment>
        <translation>Traza</translation>
    </message>
    <message>
        <source>Save Charts</source>
        <translation>Guardar gráficos</translation>
    </message>
    <message>
        <source>The charts could not be written to %1.</source>
        <translation>No se pudieron escribir los gráficos en %1.</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Associate all result files with %1</source>
        <translation>Asociar todos los archivos de resultados con %1</translation>
    </message>
    <message>
        <source>Open *.3dr, *.pcr, *.3dmark-result and *.3dmark-11-result files with %1 from the desktop</source>
        <translation>Abrir los archivos *.3dr, *.pcr, *.3dmark-result y *.3dmark-11-result con %1 desde el escritorio</translation>
    </message>
    <message>
        <source>Add every file opened to the library</source>
        <translation>Añadir a la biblioteca cada archivo abierto</translation>
    </message>
    <message>
        <source>Files opened here join the library&apos;s list of runs (View &gt; Library)</source>
        <translation>Los archivos abiertos aquí se añaden a la lista de ejecuciones de la biblioteca (Ver &gt; Biblioteca)</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>the language of the windows: the desktop&apos;s own</extracomment>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Takes effect when %1 starts again.</source>
        <translation>Se aplicará cuando %1 se vuelva a iniciar.</translation>
    </message>
    <message>
        <source>Every window&apos;s texts are made in the language once, when the program starts.</source>
        <translation>Los textos de todas las ventanas se crean en el idioma una sola vez, al iniciarse el programa.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>frmSystemDetails</name>
    <message>
        <source>System Details - %1</source>
        <translation>Detalles del sistema - %1</translation>
    </message>
    <message>
        <source>Find a line</source>
        <translation>Buscar una línea</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Copiar todo</translation>
    </message>
    <message>
        <source>Copy every line as plain text</source>
        <translation>Copiar todas las líneas como texto sin formato</translation>
    </message>
    <message>
        <source>Item</source>
        <extracomment>a column of the system details: what a line names</extracomment>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Value</source>
        <extracomment>a column of the system details: a line&apos;s value</extracomment>
        <translation>Valor</translation>
    </message>
    <message>
        <source>%1 - System Details - %2</source>
        <translation>%1 - Detalles del sistema - %2</translation>
    </message>
</context>
<context>
    <name>mAppCommandBar</name>
    <message>
        <source> &amp;File </source>
        <extracomment>a menu of the menu bar; the spaces around it are its margins</extracomment>
        <translation> &amp;Archivo </translation>
    </message>
    <message>
        <source> &amp;Tools </source>
        <extracomment>a menu of the menu bar; the spaces around it are its margins</extracomment>
        <translation> &amp;Herramientas </translation>
    </message>
    <message>
        <source> &amp;View </source>
        <extracomment>a menu of the menu bar; the spaces around it are its margins</extracomment>
        <translation> &amp;Ver </translation>
    </message>
    <message>
        <source> &amp;Help </source>
        <extracomment>a menu of the menu bar; the spaces around it are its margins</extracomment>
        <translation> Ay&amp;uda </translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>a verb: open a result file</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open in &amp;New Window…</source>
        <translation>Abrir en ventana &amp;nueva…</translation>
    </message>
    <message>
        <source>Open in New Window</source>
        <translation>Abrir en ventana nueva</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>a verb: close the result file shown</extracomment>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>a verb: close the result file shown</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>&amp;Guardar como…</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportar…</translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>a verb: export the result file shown</extracomment>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>a verb: print the result file shown</extracomment>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Salir de %1</translation>
    </message>
    <message>
        <source>C&amp;lear Recent Files</source>
        <translation>Borrar &amp;lista de archivos recientes</translation>
    </message>
    <message>
        <source>&amp;Options…</source>
        <translation>&amp;Opciones…</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>&amp;Monitoring</source>
        <extracomment>the window of what was measured during a run</extracomment>
        <translation>&amp;Monitorización</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <extracomment>the window of what was measured during a run</extracomment>
        <translation>Monitorización</translation>
    </message>
    <message>
        <source>Co&amp;mpare…</source>
        <translation>Co&amp;mparar…</translation>
    </message>
    <message>
        <source>Compare</source>
        <extracomment>a verb: show runs side by side</extracomment>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>System &amp;Details</source>
        <translation>&amp;Detalles del sistema</translation>
    </message>
    <message>
        <source>System Details</source>
        <translation>Detalles del sistema</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>&amp;Biblioteca</translation>
    </message>
    <message>
        <source>Library: every run of your folders</source>
        <translation>Biblioteca: todas las ejecuciones de sus carpetas</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>the help&apos;s table of contents</extracomment>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Contenido de la ayuda</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <extracomment>a verb: search the help</extracomment>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Online Help…</source>
        <translation>Ayuda en &amp;línea…</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Ayuda en línea</translation>
    </message>
    <message>
        <source>Support and &amp;Questions</source>
        <translation>Soporte y &amp;preguntas</translation>
    </message>
    <message>
        <source>Send &amp;Feedback…</source>
        <translation>Enviar co&amp;mentarios…</translation>
    </message>
    <message>
        <source>&amp;License Agreement</source>
        <translation>Contrato de l&amp;icencia</translation>
    </message>
    <message>
        <source>&amp;Registration…</source>
        <translation>&amp;Registro…</translation>
    </message>
    <message>
        <source>Do&amp;nate…</source>
        <translation>&amp;Donar…</translation>
    </message>
    <message>
        <source>Ac&amp;knowladgements</source>
        <translation>A&amp;gradecimientos</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>&amp;Acerca de %1</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>the menu bar&apos;s name, in the list its overflow button shows</extracomment>
        <translation>Menú</translation>
    </message>
    <message>
        <source>%1: only current 3DMark result files (.3dmark-result) hold monitoring data</source>
        <translation>%1: solo los archivos de resultados actuales de 3DMark (.3dmark-result) contienen datos de monitorización</translation>
    </message>
</context>
<context>
    <name>mAppCommon</name>
    <message>
        <source>Ready</source>
        <extracomment>the status bar when no file is open</extracomment>
        <translation>Listo</translation>
    </message>
    <message>
        <source>All Supported Files (*.3dr;*.pcr;*.3dmark-result;*.3dmark-11-result)</source>
        <extracomment>a choice of the Open dialog; keep the patterns in brackets as they are, with no full stop before them</extracomment>
        <translation>Todos los archivos compatibles (*.3dr;*.pcr;*.3dmark-result;*.3dmark-11-result)</translation>
    </message>
    <message>
        <source>3DMark Result Files (*.3dr)</source>
        <extracomment>a choice of the Open dialog; keep the patterns in brackets as they are, with no full stop before them</extracomment>
        <translation>Archivos de resultados de 3DMark (*.3dr)</translation>
    </message>
    <message>
        <source>PCMark Result Files (*.pcr)</source>
        <extracomment>a choice of the Open dialog; keep the patterns in brackets as they are, with no full stop before them</extracomment>
        <translation>Archivos de resultados de PCMark (*.pcr)</translation>
    </message>
    <message>
        <source>3DMark Result Files (*.3dmark-result;*.3dmark-11-result)</source>
        <extracomment>a choice of the Open dialog; keep the patterns in brackets as they are, with no full stop before them</extracomment>
        <translation>Archivos de resultados de 3DMark (*.3dmark-result;*.3dmark-11-result)</translation>
    </message>
    <message>
        <source>Exported results (*.xml)</source>
        <extracomment>a choice of the Open dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>Resultados exportados (*.xml)</translation>
    </message>
    <message>
        <source>All files</source>
        <extracomment>a choice of the Open dialog: files of any name</extracomment>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>the title of the dialog that opens a result file</extracomment>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>mAppReadMark</name>
    <message>
        <source>Unable to open %1</source>
        <extracomment>the headline of a message; %1 is the file&apos;s name</extracomment>
        <translation>No se puede abrir %1</translation>
    </message>
    <message>
        <source>Processing ..</source>
        <extracomment>the status bar while a file is read</extracomment>
        <translation>Procesando ..</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>the window&apos;s caption: the file&apos;s name, then the program&apos;s name</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Ready</source>
        <extracomment>the status bar when no file is being read</extracomment>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>mAppSupport</name>
    <message>
        <source>Thank you in advance for your support! <byte value="xd"/>
<byte value="xd"/>
Click OK to continue ..</source>
        <translation>¡Gracias de antemano por su apoyo! <byte value="xd"/>
<byte value="xd"/>
Haga clic en Aceptar para continuar ..</translation>
    </message>
    <message>
        <source>Thank you .. but you don&apos;t have to!<byte value="xd"/>
<byte value="xd"/>
%1 is freeware. Feel free to use and give this program to anyone you know.<byte value="xd"/>
Your donation or feedback would be greatly appreciated. Enjoy...</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>¡Gracias... pero no es necesario!<byte value="xd"/>
<byte value="xd"/>
%1 es software gratuito. Puede usarlo libremente y dárselo a quien quiera.<byte value="xd"/>
Su donativo o sus comentarios serán muy bienvenidos. ¡Que lo disfrute!</translation>
    </message>
</context>
<context>
    <name>mAppWriteMark</name>
    <message>
        <source>Saved as %1; no program is set up to show it.</source>
        <translation>Guardado como %1; no hay ningún programa configurado para mostrarlo.</translation>
    </message>
    <message>
        <source>Saved as %1.

No program is set up to show it.</source>
        <translation>Guardado como %1.

No hay ningún programa configurado para mostrarlo.</translation>
    </message>
    <message>
        <source>System Information</source>
        <extracomment>the heading of the report&apos;s summary of the computer</extracomment>
        <translation>Información del sistema</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>the heading of the report&apos;s list of results</extracomment>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Generated by %1 %2 on %3</source>
        <extracomment>the report&apos;s last line: the program&apos;s name, its version, then the date and time</extracomment>
        <translation>Generado por %1 %2 el %3</translation>
    </message>
    <message>
        <source>Text Documents (*.txt)</source>
        <extracomment>a choice of the Export dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>Documentos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>the title of the dialog that exports the result</extracomment>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>%1 is the result file shown; the report is not written over it.</source>
        <translation>%1 es el archivo de resultados que se muestra; el informe no se escribe encima de él.</translation>
    </message>
    <message>
        <source>The report could not be written to %1: %2</source>
        <translation>No se pudo escribir el informe en %1: %2</translation>
    </message>
    <message>
        <source>3DMark Result Files (*.3dr)</source>
        <extracomment>the file type of the Save As dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>Archivos de resultados de 3DMark (*.3dr)</translation>
    </message>
    <message>
        <source>PCMark Result Files (*.pcr)</source>
        <extracomment>the file type of the Save As dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>Archivos de resultados de PCMark (*.pcr)</translation>
    </message>
    <message>
        <source>3DMark Result Files (*.3dmark-result)</source>
        <extracomment>the file type of the Save As dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>Archivos de resultados de 3DMark (*.3dmark-result)</translation>
    </message>
    <message>
        <source>3DMark 11 Result Files (*.3dmark-11-result)</source>
        <extracomment>the file type of the Save As dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>Archivos de resultados de 3DMark 11 (*.3dmark-11-result)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
</context>
<context>
    <name>mErrorAPI</name>
    <message>
        <source>Unknown error.</source>
        <translation>Error desconocido.</translation>
    </message>
</context>
<context>
    <name>mFileAssociate</name>
    <message>
        <source>Unable to create association: %1</source>
        <translation>No se puede crear la asociación: %1</translation>
    </message>
    <message>
        <source>Unable to remove association: %1</source>
        <translation>No se puede quitar la asociación: %1</translation>
    </message>
    <message>
        <source>Unable to create association: %1<byte value="xd"/>
Try to run %2 as administrator.</source>
        <extracomment>%1 is the system&apos;s reason, which ends with a line break; %2 is the program&apos;s name</extracomment>
        <translation>No se puede crear la asociación: %1<byte value="xd"/>
Pruebe a ejecutar %2 como administrador.</translation>
    </message>
    <message>
        <source>Unable to remove association: %1<byte value="xd"/>
Try to run %2 as administrator.</source>
        <extracomment>%1 is the system&apos;s reason, which ends with a line break; %2 is the program&apos;s name</extracomment>
        <translation>No se puede quitar la asociación: %1<byte value="xd"/>
Pruebe a ejecutar %2 como administrador.</translation>
    </message>
    <message>
        <source>Nothing was changed: the request for administrator rights was cancelled.</source>
        <translation>No se ha cambiado nada: se canceló la solicitud de privilegios de administrador.</translation>
    </message>
    <message>
        <source>Nothing was changed: administrator rights were not given.</source>
        <translation>No se ha cambiado nada: no se concedieron privilegios de administrador.</translation>
    </message>
    <message>
        <source>The run with administrator rights failed (exit status %1).</source>
        <translation>Error al ejecutar con privilegios de administrador (estado de salida %1).</translation>
    </message>
    <message>
        <source>3DMark result file</source>
        <translation>Archivo de resultados de 3DMark</translation>
    </message>
    <message>
        <source>PCMark result file</source>
        <translation>Archivo de resultados de PCMark</translation>
    </message>
    <message>
        <source>3DMark result file (current versions)</source>
        <translation>Archivo de resultados de 3DMark (versiones actuales)</translation>
    </message>
    <message>
        <source>3DMark 11 result file</source>
        <translation>Archivo de resultados de 3DMark 11</translation>
    </message>
</context>
<context>
    <name>mHTMLHelp</name>
    <message>
        <source>Unable to initialize the help system.<byte value="xd"/>
<byte value="xd"/>
To display HTML Help, your computer must have both HTML Help components and Microsoft Internet Explorer layout engine components installed.</source>
        <translation>No se puede inicializar el sistema de ayuda.<byte value="xd"/>
<byte value="xd"/>
Para mostrar la Ayuda HTML, el equipo debe tener instalados los componentes de Ayuda HTML y los componentes del motor de diseño de Microsoft Internet Explorer.</translation>
    </message>
</context>
<context>
    <name>mShellObj</name>
    <message>
        <source>No program is set up to open %1.</source>
        <translation>No hay ningún programa configurado para abrir %1.</translation>
    </message>
    <message>
        <source>This needs administrator rights, and pkexec, the program that asks for them, is not installed.</source>
        <translation>Esto requiere privilegios de administrador, y pkexec, el programa que los solicita, no está instalado.</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2</source>
        <translation>No se puede copiar %1: %2</translation>
    </message>
    <message>
        <source>%1 is the file itself; a file cannot be copied onto itself.</source>
        <translation>%1 es el propio archivo; un archivo no se puede copiar sobre sí mismo.</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 ya existe.<byte value="xd"/>
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Copying ...</source>
        <extracomment>the title of the progress of a file&apos;s copy</extracomment>
        <translation>Copiando ...</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2: %3</source>
        <translation>No se puede copiar %1 en %2: %3</translation>
    </message>
</context>
<context>
    <name>mSystemFolder</name>
    <message>
        <source>The temporary folder %1 cannot be used: %2.</source>
        <extracomment>%2 is the system&apos;s reason</extracomment>
        <translation>No se puede usar la carpeta temporal %1: %2.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used: it is not a folder.</source>
        <translation>No se puede usar la carpeta temporal %1: no es una carpeta.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used: it belongs to another user.</source>
        <translation>No se puede usar la carpeta temporal %1: pertenece a otro usuario.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used: others may use it too.</source>
        <translation>No se puede usar la carpeta temporal %1: otros usuarios también pueden usarla.</translation>
    </message>
</context>
</TS>
