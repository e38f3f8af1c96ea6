<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>&amp;Adicionar ou remover botões</translation>
    </message>
    <message>
        <source>CommandBar Name</source>
        <extracomment>stands for the name of a toolbar</extracomment>
        <translation>Nome da barra de comandos</translation>
    </message>
    <message>
        <source>&amp;Customise…</source>
        <translation>&amp;Personalizar…</translation>
    </message>
    <message>
        <source>&amp;Reset Toolbar</source>
        <translation>&amp;Redefinir barra de ferramentas</translation>
    </message>
</context>
<context>
    <name>CompareOutput</name>
    <message>
        <source>Not compared: %1</source>
        <extracomment>%1 is a file&apos;s name and why it could not be read</extracomment>
        <translation>Não comparado: %1</translation>
    </message>
    <message>
        <source>%1 (%2 runs)</source>
        <extracomment>a column of runs averaged: its title, then how many runs it holds (always two or more)</extracomment>
        <translation>%1 (%2 execuções)</translation>
    </message>
    <message>
        <source>the baseline; the differences are in percent of it, those of temperatures in degrees.</source>
        <extracomment>the note under the table, after the &quot;*&quot; that marks the column the others are compared with</extracomment>
        <translation>a referência; as diferenças estão em porcentagem dela, as de temperatura em graus.</translation>
    </message>
</context>
<context>
    <name>DesktopFiles</name>
    <message>
        <source>Benchmark Result Viewer</source>
        <translation>Visualizador de resultados de benchmark</translation>
    </message>
    <message>
        <source>View 3DMark and PCMark result files</source>
        <translation>Visualizar arquivos de resultados do 3DMark e do PCMark</translation>
    </message>
    <message>
        <source>benchmark;3DMark;PCMark;results;report;</source>
        <extracomment>search words of the desktop&apos;s menu, each ending in a semicolon; keep 3DMark and PCMark</extracomment>
        <translation>benchmark;3DMark;PCMark;resultados;relatório;desempenho;</translation>
    </message>
    <message>
        <source>Tallyview opens the result files that the benchmark programs 3DMark and PCMark save, from the .3dr and .pcr files of the 2003 to 2006 generations to the .3dmark-result and .3dmark-11-result files of today, and shows the machine&apos;s system summary and every score and test result in one window.</source>
        <translation>O Tallyview abre os arquivos de resultados salvos pelos programas de benchmark 3DMark e PCMark, desde os arquivos .3dr e .pcr das gerações de 2003 a 2006 até os arquivos .3dmark-result e .3dmark-11-result atuais, e exibe em uma única janela o resumo do sistema da máquina e todas as pontuações e resultados de testes.</translation>
    </message>
    <message>
        <source>It exports the results as a fixed-column text report, as CSV for spreadsheets or as JSON for scripts, prints the report, saves copies of result files and comes with a help file. The tool tallyview-report does the same without a window, for any number of files at once.</source>
        <translation>Ele exporta os resultados como um relatório de texto com colunas fixas, como CSV para planilhas ou como JSON para scripts, imprime o relatório, salva cópias dos arquivos de resultados e inclui um arquivo de ajuda. A ferramenta tallyview-report faz o mesmo sem janela, para qualquer número de arquivos de uma só vez.</translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>System Model</source>
        <translation>Modelo do sistema</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processador</translation>
    </message>
    <message>
        <source>Physical Memory</source>
        <translation>Memória física</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>Placa de vídeo</translation>
    </message>
    <message>
        <source>Video Memory</source>
        <translation>Memória de vídeo</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Sistema operacional</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicativo</translation>
    </message>
</context>
<context>
    <name>FreedesktopAssociations</name>
    <message>
        <source>%1 is a link to %2, which does not exist; nothing was changed.</source>
        <translation>%1 é um link para %2, que não existe; nada foi alterado.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>%1 Help</source>
        <extracomment>the window title: the program&apos;s name, then &quot;Help&quot;</extracomment>
        <translation>Ajuda do %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>a tab of the help window: the table of contents</extracomment>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Type the keyword to find</source>
        <translation>Digite a palavra-chave a localizar</translation>
    </message>
    <message>
        <source>Index</source>
        <extracomment>a tab of the help window: the keywords of the help file, A to Z</extracomment>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Type the words to search for</source>
        <translation>Digite as palavras a pesquisar</translation>
    </message>
    <message>
        <source>List Topics</source>
        <translation>Listar tópicos</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>a tab of the help window: a search of the pages&apos; words (a noun)</extracomment>
        <translation>Pesquisa</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; cannot be opened.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Não é possível abrir o arquivo de ajuda &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No topics found.</source>
        <translation>Nenhum tópico encontrado.</translation>
    </message>
</context>
<context>
    <name>LibraryIndexer</name>
    <message>
        <source>, %1 renamed or moved</source>
        <extracomment>added to the summary of reading the library&apos;s folders, its separator first</extracomment>
        <translation>, %1 renomeados ou movidos</translation>
    </message>
    <message>
        <source>, %1 gone</source>
        <extracomment>added to the summary of reading the library&apos;s folders, its separator first: runs whose files went</extracomment>
        <translation>, %1 não existem mais</translation>
    </message>
    <message>
        <source>; %1 could not be read</source>
        <extracomment>added to the summary of reading the library&apos;s folders, its separator first: files that could not be read</extracomment>
        <translation>; %1 não puderam ser lidos</translation>
    </message>
    <message>
        <source>; stopped</source>
        <extracomment>ends the summary of reading the library&apos;s folders when the user stopped it, its separator first</extracomment>
        <translation>; interrompido</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s): %1 read, %2 unchanged</source>
        <extracomment>the summary of reading the library&apos;s folders: files found, then how many of them were read or unchanged</extracomment>
        <translation>
            <numerusform>%n arquivo: %1 lidos, %2 sem alterações</numerusform>
            <numerusform>%n arquivos: %1 lidos, %2 sem alterações</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n folder(s) could not be listed</source>
        <extracomment>added to the summary of reading the library&apos;s folders, its separator first</extracomment>
        <translation>
            <numerusform>; %n pasta não pôde ser listada</numerusform>
            <numerusform>; %n pastas não puderam ser listadas</numerusform>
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
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>a column of the runs table: the run&apos;s score</extracomment>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>Graphics card</source>
        <extracomment>a column of the runs table: the graphics card</extracomment>
        <translation>Placa de vídeo</translation>
    </message>
    <message>
        <source>Driver</source>
        <extracomment>a column of the runs table: the graphics driver&apos;s version</extracomment>
        <translation>Driver</translation>
    </message>
    <message>
        <source>Processor</source>
        <extracomment>a column of the runs table: the processor</extracomment>
        <translation>Processador</translation>
    </message>
    <message>
        <source>Memory</source>
        <extracomment>a column of the runs table: the computer&apos;s memory</extracomment>
        <translation>Memória</translation>
    </message>
    <message>
        <source>Operating system</source>
        <extracomment>a column of the runs table: the operating system</extracomment>
        <translation>Sistema operacional</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>a column of the runs table: the result file&apos;s name</extracomment>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Folder</source>
        <extracomment>a column of the runs table: the folder the result file is in</extracomment>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>(no benchmark)</source>
        <extracomment>the group of the runs whose file names no benchmark</extracomment>
        <translation>(sem benchmark)</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %Ln runs</source>
        <extracomment>a group&apos;s row: the benchmark, then how many runs it holds</extracomment>
        <translation>
            <numerusform>%1 — %Ln execução</numerusform>
            <numerusform>%1 — %Ln execuções</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryQuery</name>
    <message>
        <source>%1: wants a value (%1:...)</source>
        <extracomment>a search&apos;s field with nothing after its colon; %1 is the field&apos;s name as typed, never translated</extracomment>
        <translation>%1: requer um valor (%1:...)</translation>
    </message>
    <message>
        <source>score: wants a number, with &lt; &gt; &lt;= &gt;= before it if you like (score:&gt;12000)</source>
        <extracomment>keep &quot;score:&quot; as it is: the search knows the field by that name</extracomment>
        <translation>score: requer um número, precedido de &lt; &gt; &lt;= &gt;= se quiser (score:&gt;12000)</translation>
    </message>
    <message>
        <source>%1: wants a date (%1:2025-01-01)</source>
        <extracomment>%1 is the field&apos;s name as typed (&quot;after&quot; or &quot;before&quot;), never translated</extracomment>
        <translation>%1: requer uma data (%1:2025-01-01)</translation>
    </message>
</context>
<context>
    <name>LibraryStore</name>
    <message>
        <source>The folder of %1 cannot be made.</source>
        <translation>Não é possível criar a pasta de %1.</translation>
    </message>
    <message>
        <source>The library %1 cannot be opened: %2</source>
        <translation>Não é possível abrir a biblioteca %1: %2</translation>
    </message>
    <message>
        <source>The library %1 is not a library of Tallyview.</source>
        <translation>A biblioteca %1 não é uma biblioteca do Tallyview.</translation>
    </message>
    <message>
        <source>The library %1 is made by a newer Tallyview (version %2).</source>
        <extracomment>%2 is the version of the program that made the library</extracomment>
        <translation>A biblioteca %1 foi criada por um Tallyview mais recente (versão %2).</translation>
    </message>
    <message>
        <source>The library %1 is damaged (%2).</source>
        <extracomment>%2 is what the check of the database found</extracomment>
        <translation>A biblioteca %1 está danificada (%2).</translation>
    </message>
    <message>
        <source>The library %1 is not a library of Tallyview, and it cannot be moved aside.</source>
        <translation>A biblioteca %1 não é uma biblioteca do Tallyview e não pode ser movida para outro lugar.</translation>
    </message>
    <message>
        <source>The library %1 is made by a newer Tallyview (version %2), and it cannot be moved aside.</source>
        <extracomment>%2 is the version of the program that made the library</extracomment>
        <translation>A biblioteca %1 foi criada por um Tallyview mais recente (versão %2) e não pode ser movida para outro lugar.</translation>
    </message>
    <message>
        <source>The library %1 is damaged (%2), and it cannot be moved aside.</source>
        <extracomment>%2 is what the check of the database found</extracomment>
        <translation>A biblioteca %1 está danificada (%2) e não pode ser movida para outro lugar.</translation>
    </message>
    <message>
        <source>The library %1 was not a library of Tallyview; it was moved to %2 and a new one was made.</source>
        <extracomment>%2 is where the file was moved</extracomment>
        <translation>A biblioteca %1 não era uma biblioteca do Tallyview; ela foi movida para %2 e uma nova foi criada.</translation>
    </message>
    <message>
        <source>The library %1 was made by a newer Tallyview (version %2); it was moved to %3 and a new one was made.</source>
        <extracomment>%2 is the version of the program that made the library, %3 where the file was moved</extracomment>
        <translation>A biblioteca %1 foi criada por um Tallyview mais recente (versão %2); ela foi movida para %3 e uma nova foi criada.</translation>
    </message>
    <message>
        <source>The library %1 was damaged (%2); it was moved to %3 and a new one was made.</source>
        <extracomment>%2 is what the check of the database found, %3 where the file was moved</extracomment>
        <translation>A biblioteca %1 estava danificada (%2); ela foi movida para %3 e uma nova foi criada.</translation>
    </message>
    <message>
        <source>The library %1 cannot be made.</source>
        <translation>Não é possível criar a biblioteca %1.</translation>
    </message>
    <message>
        <source>A value&apos;s name was not kept.</source>
        <translation>O nome de um valor não foi gravado.</translation>
    </message>
</context>
<context>
    <name>Monitoring</name>
    <message>
        <source>FPS avg</source>
        <translation>FPS méd.</translation>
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
        <translation>GPU MHz méd.</translation>
    </message>
    <message>
        <source>GPU load % avg</source>
        <translation>Carga GPU % méd.</translation>
    </message>
    <message>
        <source>CPU MHz avg</source>
        <translation>CPU MHz méd.</translation>
    </message>
    <message>
        <source>CPU load % avg</source>
        <translation>Carga CPU % méd.</translation>
    </message>
    <message>
        <source>GPU °C avg</source>
        <translation>GPU °C méd.</translation>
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
        <translation>ciclo %1: pontuação %2 (%3 FPS medidos)</translation>
    </message>
    <message>
        <source>loop %1: score %2</source>
        <extracomment>one loop of a stress test: its number, then its score</extracomment>
        <translation>ciclo %1: pontuação %2</translation>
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
        <translation>Teste de estresse: melhor %1, pior %2, estabilidade da taxa de quadros %3 %</translation>
    </message>
    <message>
        <source>Stress test: best %1, worst %2, frame rate stability %3 %, GPU temperature %4 °C higher in the last loop</source>
        <extracomment>%1 and %2: the best and the worst loop (&quot;loop 3: score 3,660&quot;); %3 the stability; %4 the temperature&apos;s rise</extracomment>
        <translation>Teste de estresse: melhor %1, pior %2, estabilidade da taxa de quadros %3 %, temperatura da GPU %4 °C mais alta no último ciclo</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>The report cannot be read back: %1</source>
        <translation>Não é possível ler de volta o relatório: %1</translation>
    </message>
    <message>
        <source>The printer %1 cannot be used.</source>
        <translation>Não é possível usar a impressora %1.</translation>
    </message>
    <message>
        <source>No printer is installed or available.</source>
        <translation>Nenhuma impressora está instalada ou disponível.</translation>
    </message>
    <message>
        <source>This will print the mark result on %1</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>O resultado do benchmark será impresso em %1</translation>
    </message>
    <message>
        <source>No temporary file can be made for the report.</source>
        <translation>Não é possível criar um arquivo temporário para o relatório.</translation>
    </message>
    <message>
        <source>Mark result</source>
        <extracomment>the name of the print job, as the printer&apos;s queue lists it</extracomment>
        <translation>Resultado do benchmark</translation>
    </message>
</context>
<context>
    <name>ReadMessages</name>
    <message>
        <source>The file is damaged or incomplete (the ZIP archive ends early).</source>
        <translation>O arquivo está danificado ou incompleto (o arquivo ZIP termina antes do esperado).</translation>
    </message>
    <message>
        <source>The file is not a ZIP archive.</source>
        <translation>O arquivo não está no formato ZIP.</translation>
    </message>
    <message>
        <source>The archive is damaged: entry %1: %2.</source>
        <translation>O arquivo compactado está danificado: entrada %1: %2.</translation>
    </message>
    <message>
        <source>The archive is damaged: %1: %2.</source>
        <translation>O arquivo compactado está danificado: %1: %2.</translation>
    </message>
    <message>
        <source>The archive is damaged: %1.</source>
        <translation>O arquivo compactado está danificado: %1.</translation>
    </message>
    <message>
        <source>The archive holds %1 entries, more than the %2 a result file may have.</source>
        <translation>O arquivo compactado contém %1 entradas, mais do que as %2 que um arquivo de resultados pode ter.</translation>
    </message>
    <message>
        <source>%1 would unpack to %2 MB, more than the %3 MB an XML document of a result file may have.</source>
        <translation>%1 ocuparia %2 MB ao ser descompactado, mais do que os %3 MB que um documento XML de um arquivo de resultados pode ter.</translation>
    </message>
    <message>
        <source>%1 would unpack to %2 MB, more than the %3 MB a member of a result file may have.</source>
        <translation>%1 ocuparia %2 MB ao ser descompactado, mais do que os %3 MB que um componente de um arquivo de resultados pode ter.</translation>
    </message>
    <message>
        <source>%1 would unpack to %2 MB, more than the %3 MB it may have in a result file.</source>
        <translation>%1 ocuparia %2 MB ao ser descompactado, mais do que os %3 MB permitidos em um arquivo de resultados.</translation>
    </message>
    <message>
        <source>The archive would unpack to %1 MB, more than the %2 MB a result file may have.</source>
        <translation>O arquivo compactado ocuparia %1 MB ao ser descompactado, mais do que os %2 MB que um arquivo de resultados pode ter.</translation>
    </message>
    <message>
        <source>The archive would unpack to more than a result file may: %1 is %2 MB.</source>
        <translation>Ao ser descompactado, o arquivo compactado ocuparia mais do que o permitido para um arquivo de resultados: %1 tem %2 MB.</translation>
    </message>
    <message>
        <source>%1 is not in the archive.</source>
        <translation>%1 não está no arquivo compactado.</translation>
    </message>
    <message>
        <source>%1 is encrypted with a password.</source>
        <translation>%1 está criptografado com senha.</translation>
    </message>
    <message>
        <source>The archive holds none of the documents of a result file (%1).</source>
        <translation>O arquivo compactado não contém nenhum dos documentos de um arquivo de resultados (%1).</translation>
    </message>
    <message>
        <source>Result.xml is missing.</source>
        <translation>Result.xml está ausente.</translation>
    </message>
    <message>
        <source>The entry point %1 is missing in %2.</source>
        <translation>O ponto de entrada %1 não foi encontrado em %2.</translation>
    </message>
    <message>
        <source>The file is not well-formed XML.</source>
        <translation>O arquivo não é um XML bem formado.</translation>
    </message>
    <message>
        <source>The file is not an exported result: its root element is &quot;%1&quot;.</source>
        <translation>O arquivo não é um resultado exportado: seu elemento raiz é &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 is %2 MB, more than the %3 MB an XML document of a result file may have.</source>
        <translation>%1 tem %2 MB, mais do que os %3 MB que um documento XML de um arquivo de resultados pode ter.</translation>
    </message>
    <message>
        <source>There is not enough memory to read %1.</source>
        <translation>Não há memória suficiente para ler %1.</translation>
    </message>
    <message>
        <source>%1 declares entities that expand far beyond the document&apos;s own size; it is not read.</source>
        <translation>%1 declara entidades que se expandem muito além do tamanho do próprio documento; por isso, o documento não é lido.</translation>
    </message>
    <message>
        <source>%1 has no attribute &quot;%2&quot;.</source>
        <translation>%1 não tem o atributo &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1 has fewer than %2 child nodes.</source>
        <translation>%1 tem menos de %2 nós filhos.</translation>
    </message>
    <message>
        <source>%1 has no parent.</source>
        <translation>%1 não tem nó pai.</translation>
    </message>
    <message>
        <source>The document has no element %1.</source>
        <translation>O documento não tem o elemento %1.</translation>
    </message>
    <message>
        <source>A node that is not there was used.</source>
        <translation>Foi usado um nó que não existe.</translation>
    </message>
    <message>
        <source>The element %1</source>
        <extracomment>the subject of a message about an XML document: an element&apos;s name follows</extracomment>
        <translation>O elemento %1</translation>
    </message>
    <message>
        <source>The document</source>
        <translation>O documento</translation>
    </message>
    <message>
        <source>A node without a name</source>
        <translation>Um nó sem nome</translation>
    </message>
    <message>
        <source>A number is too large (overflow).</source>
        <translation>Um número é grande demais (estouro).</translation>
    </message>
    <message>
        <source>A value divides by zero (zero to a negative power).</source>
        <translation>Um valor causa uma divisão por zero (zero elevado a uma potência negativa).</translation>
    </message>
    <message>
        <source>A value is not a real number (a negative base with a fractional exponent).</source>
        <translation>Um valor não é um número real (base negativa com expoente fracionário).</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Memória insuficiente.</translation>
    </message>
    <message>
        <source>Unable to open it.</source>
        <translation>Não é possível abrir o arquivo.</translation>
    </message>
    <message>
        <source>Result.xml holds no results.</source>
        <translation>Result.xml não contém resultados.</translation>
    </message>
    <message>
        <source>Result.xml is missing: no results shown</source>
        <translation>Result.xml está ausente: nenhum resultado exibido</translation>
    </message>
    <message>
        <source>Result.xml is not well-formed: no results shown</source>
        <translation>Result.xml não está bem formado: nenhum resultado exibido</translation>
    </message>
    <message>
        <source>%1 is not well-formed: %2</source>
        <extracomment>%1 a document of the file, %2 what is not shown for it (&quot;no system information shown&quot;)</extracomment>
        <translation>%1 não está bem formado: %2</translation>
    </message>
    <message>
        <source>no system information shown</source>
        <translation>nenhuma informação do sistema exibida</translation>
    </message>
    <message>
        <source>no run information shown</source>
        <translation>nenhuma informação da execução exibida</translation>
    </message>
    <message>
        <source>Read as a %1 result file, as what it holds says; its name says %2.</source>
        <extracomment>%1 and %2: kinds of result files (&quot;current 3DMark&quot;, &quot;3DMark 11&quot;, &quot;no kind&quot;)</extracomment>
        <translation>Lido como arquivo de resultados do tipo &quot;%1&quot;, conforme seu conteúdo; tipo conforme o nome: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>current 3DMark</source>
        <extracomment>a kind of result file: the newer 3DMark&apos;s</extracomment>
        <translation>3DMark atual</translation>
    </message>
    <message>
        <source>exported</source>
        <extracomment>a kind of result file: the results the benchmark&apos;s command line exports as XML</extracomment>
        <translation>exportado</translation>
    </message>
    <message>
        <source>no kind</source>
        <extracomment>a file whose name is of no kind of result file</extracomment>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Only current 3DMark result files (.3dmark-result) hold monitoring data.</source>
        <translation>Somente os arquivos de resultados atuais do 3DMark (.3dmark-result) contêm dados de monitoramento.</translation>
    </message>
    <message>
        <source>There is not enough memory to read the monitoring data.</source>
        <translation>Não há memória suficiente para ler os dados de monitoramento.</translation>
    </message>
    <message>
        <source>Monitoring.csv has %1 columns, more than the %2 a run may record; not read.</source>
        <translation>Monitoring.csv tem %1 colunas, mais do que as %2 que uma execução pode registrar; não foi lido.</translation>
    </message>
    <message>
        <source>Monitoring.csv holds more than %1 values; not read.</source>
        <translation>Monitoring.csv contém mais de %1 valores; não foi lido.</translation>
    </message>
    <message>
        <source>Monitoring.csv has no time column (BM/RunTimeSeconds:E).</source>
        <translation>Monitoring.csv não tem coluna de tempo (BM/RunTimeSeconds:E).</translation>
    </message>
    <message>
        <source>The file has no monitoring data (Monitoring.csv).</source>
        <translation>O arquivo não contém dados de monitoramento (Monitoring.csv).</translation>
    </message>
    <message>
        <source>Monitoring.csv is empty.</source>
        <translation>Monitoring.csv está vazio.</translation>
    </message>
    <message>
        <source>Monitoring.csv marks %1 tests, more than the %2 a run may have; not read.</source>
        <translation>Monitoring.csv indica %1 testes, mais do que os %2 que uma execução pode ter; não foi lido.</translation>
    </message>
    <message>
        <source>Monitoring.csv holds no samples.</source>
        <translation>Monitoring.csv não contém amostras.</translation>
    </message>
    <message>
        <source>Not found at its path since %1.</source>
        <extracomment>why a run of the library is greyed: %1 is the date and time its file was missed</extracomment>
        <translation>Não encontrado no caminho registrado desde %1.</translation>
    </message>
</context>
<context>
    <name>Regressions</name>
    <message>
        <source>%1 against the last %2 runs of this benchmark</source>
        <extracomment>why a run is marked: its score&apos;s difference to the earlier runs&apos;, then how many runs that is</extracomment>
        <translation>%1 em relação às últimas %2 execuções deste benchmark</translation>
    </message>
    <message>
        <source>%1 against the last %2 runs of this benchmark on this %3</source>
        <extracomment>why a run is marked: its score&apos;s difference, how many runs, then the graphics card</extracomment>
        <translation>%1 em relação às últimas %2 execuções deste benchmark nesta %3</translation>
    </message>
    <message>
        <source>%1 against the last %2 runs of %3</source>
        <extracomment>why a run is marked: its score&apos;s difference, how many runs, then the benchmark</extracomment>
        <translation>%1 em relação às últimas %2 execuções de %3</translation>
    </message>
    <message>
        <source>%1 against the last %2 runs of %3 on this %4</source>
        <extracomment>why a run is marked: its score&apos;s difference, how many runs, the benchmark, then the card</extracomment>
        <translation>%1 em relação às últimas %2 execuções de %3 nesta %4</translation>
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
        <translation>Não foi possível criar o arquivo PDF.</translation>
    </message>
    <message>
        <source>System Information</source>
        <extracomment>the heading of the summary of the computer</extracomment>
        <translation>Informações do sistema</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>the heading of the list of results</extracomment>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Monitoring (measured during the run, not the tests&apos; results)</source>
        <translation>Monitoramento (medido durante a execução, não são resultados dos testes)</translation>
    </message>
    <message>
        <source>Test</source>
        <extracomment>the heading of the column of the tests&apos; names</extracomment>
        <translation>Teste</translation>
    </message>
</context>
<context>
    <name>ShownNames</name>
    <message>
        <source>Graphics score</source>
        <translation>Pontuação de gráficos</translation>
    </message>
    <message>
        <source>CPU score</source>
        <translation>Pontuação de CPU</translation>
    </message>
    <message>
        <source>Physics score</source>
        <translation>Pontuação de física</translation>
    </message>
    <message>
        <source>Combined score</source>
        <translation>Pontuação combinada</translation>
    </message>
    <message>
        <source>Storage score</source>
        <translation>Pontuação de armazenamento</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>Frame rate stability</source>
        <translation>Estabilidade da taxa de quadros</translation>
    </message>
    <message>
        <source>Best loop score</source>
        <translation>Pontuação do melhor ciclo</translation>
    </message>
    <message>
        <source>Worst loop score</source>
        <translation>Pontuação do pior ciclo</translation>
    </message>
    <message>
        <source>Stress test result</source>
        <translation>Resultado do teste de estresse</translation>
    </message>
    <message>
        <source>Loops done</source>
        <translation>Ciclos concluídos</translation>
    </message>
    <message>
        <source>Average frame rate</source>
        <translation>Taxa média de quadros</translation>
    </message>
    <message>
        <source>Average bandwidth</source>
        <translation>Largura de banda média</translation>
    </message>
    <message>
        <source>Average access time</source>
        <translation>Tempo médio de acesso</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Taxa de quadros</translation>
    </message>
    <message>
        <source>Frame rate, loop average</source>
        <translation>Taxa de quadros, média do ciclo</translation>
    </message>
    <message>
        <source>CPU load</source>
        <translation>Carga da CPU</translation>
    </message>
    <message>
        <source>CPU utility</source>
        <translation>Utilidade da CPU</translation>
    </message>
    <message>
        <source>CPU power (as reported)</source>
        <translation>Potência da CPU (valor informado)</translation>
    </message>
    <message>
        <source>CPU clock (average)</source>
        <translation>Clock da CPU (médio)</translation>
    </message>
    <message>
        <source>CPU temperature (highest)</source>
        <translation>Temperatura da CPU (máxima)</translation>
    </message>
    <message>
        <source>GPU clock</source>
        <translation>Clock da GPU</translation>
    </message>
    <message>
        <source>GPU temperature</source>
        <translation>Temperatura da GPU</translation>
    </message>
    <message>
        <source>GPU load</source>
        <translation>Carga da GPU</translation>
    </message>
    <message>
        <source>Memory clock</source>
        <translation>Clock da memória</translation>
    </message>
    <message>
        <source>Fan speed</source>
        <translation>Velocidade do ventilador</translation>
    </message>
    <message>
        <source>Video memory used</source>
        <translation>Memória de vídeo em uso</translation>
    </message>
    <message>
        <source>System memory used</source>
        <translation>Memória do sistema em uso</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Atividade</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processador</translation>
    </message>
    <message>
        <source>Stress test</source>
        <translation>Teste de estresse</translation>
    </message>
    <message>
        <source>GPU temperature rise</source>
        <translation>Aumento de temperatura da GPU</translation>
    </message>
    <message>
        <source>Frame rate, average</source>
        <translation>Taxa de quadros, média</translation>
    </message>
    <message>
        <source>Frame rate, minimum</source>
        <translation>Taxa de quadros, mínima</translation>
    </message>
    <message>
        <source>Frame rate, maximum</source>
        <translation>Taxa de quadros, máxima</translation>
    </message>
    <message>
        <source>GPU temperature, average</source>
        <translation>Temperatura da GPU, média</translation>
    </message>
    <message>
        <source>GPU temperature, maximum</source>
        <translation>Temperatura da GPU, máxima</translation>
    </message>
    <message>
        <source>GPU clock, average</source>
        <translation>Clock da GPU, médio</translation>
    </message>
    <message>
        <source>GPU load, average</source>
        <translation>Carga da GPU, média</translation>
    </message>
    <message>
        <source>CPU temperature, maximum</source>
        <translation>Temperatura da CPU, máxima</translation>
    </message>
    <message>
        <source>CPU clock, average</source>
        <translation>Clock da CPU, médio</translation>
    </message>
    <message>
        <source>CPU load, average</source>
        <translation>Carga da CPU, média</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Largura de banda</translation>
    </message>
    <message>
        <source>Access time</source>
        <translation>Tempo de acesso</translation>
    </message>
    <message>
        <source>average</source>
        <extracomment>a column of access times, under &quot;Access time&quot;</extracomment>
        <translation>médio</translation>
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
        <translation>Memória</translation>
    </message>
    <message>
        <source>Mainboard and BIOS</source>
        <translation>Placa-mãe e BIOS</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>Sistema operacional</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Tela</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>the section of the system details about the benchmark&apos;s run</extracomment>
        <translation>Execução</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Code name</source>
        <translation>Codinome</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>Soquete</translation>
    </message>
    <message>
        <source>Cores and threads</source>
        <translation>Núcleos e threads</translation>
    </message>
    <message>
        <source>Highest clock</source>
        <translation>Clock máximo</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Placa</translation>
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
        <translation>Clock de boost</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>Driver date</source>
        <translation>Data do driver</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>BIOS date</source>
        <translation>Data do BIOS</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Barramento</translation>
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
        <translation>Canais</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Timings</source>
        <translation>Timings</translation>
    </message>
    <message>
        <source>CAS latency</source>
        <translation>Latência CAS</translation>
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
        <translation>Versão</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Compilação</translation>
    </message>
    <message>
        <source>Service pack</source>
        <translation>Service Pack</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>Arquitetura</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Término</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Edição</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Teste</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Testes</translation>
    </message>
    <message>
        <source>Run date</source>
        <translation>Data da execução</translation>
    </message>
    <message>
        <source>Graphics driver</source>
        <translation>Driver de vídeo</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Configurações personalizadas</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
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
        <translation>Modo de tela</translation>
    </message>
    <message>
        <source>Loops</source>
        <translation>Ciclos</translation>
    </message>
    <message>
        <source>Graphics cards</source>
        <translation>Placas de vídeo</translation>
    </message>
    <message>
        <source>Display on the tested card</source>
        <translation>Tela na placa testada</translation>
    </message>
    <message>
        <source>Failed</source>
        <extracomment>the run setting naming the tests that failed</extracomment>
        <translation>Testes com falha</translation>
    </message>
    <message>
        <source>Validity</source>
        <extracomment>whether the run counts for the online ranking</extracomment>
        <translation>Validade</translation>
    </message>
    <message>
        <source>%1 - loop %2</source>
        <extracomment>a group of results: the benchmark&apos;s name, then the loop&apos;s number</extracomment>
        <translation>%1 - ciclo %2</translation>
    </message>
    <message>
        <source>%1 score</source>
        <extracomment>a result of CPU Profile: the test (&quot;Max threads&quot;, &quot;8 threads&quot;), then &quot;score&quot;</extracomment>
        <translation>Pontuação de %1</translation>
    </message>
    <message>
        <source>%1 time</source>
        <extracomment>a result of CPU Profile: the test (&quot;Max threads&quot;, &quot;8 threads&quot;), then &quot;time&quot;</extracomment>
        <translation>Tempo de %1</translation>
    </message>
    <message>
        <source>%1 bandwidth</source>
        <extracomment>a result of the Storage benchmark: the trace (&quot;Overwatch load&quot;), then &quot;bandwidth&quot;</extracomment>
        <translation>Largura de banda de %1</translation>
    </message>
    <message>
        <source>%1 average access time</source>
        <extracomment>a result of the Storage benchmark: the trace (&quot;Overwatch load&quot;), then &quot;average access time&quot;</extracomment>
        <translation>Tempo médio de acesso de %1</translation>
    </message>
    <message>
        <source>Monitoring: %1</source>
        <extracomment>a group of the compare window: what monitoring measured in a test or a loop (&quot;Graphics test 1&quot;, &quot;Loop 3&quot;)</extracomment>
        <translation>Monitoramento: %1</translation>
    </message>
    <message>
        <source>Core %1 clock</source>
        <extracomment>a monitoring series: the processor core&apos;s number</extracomment>
        <translation>Clock do núcleo %1</translation>
    </message>
    <message>
        <source>Core %1 temperature</source>
        <extracomment>a monitoring series: the processor core&apos;s number</extracomment>
        <translation>Temperatura do núcleo %1</translation>
    </message>
    <message>
        <source>%1 temperature</source>
        <extracomment>a monitoring series of a drive: the sensor&apos;s name as the file gives it, then &quot;temperature&quot;</extracomment>
        <translation>Temperatura %1</translation>
    </message>
    <message>
        <source>Graphics card %1</source>
        <extracomment>a graphics card the file does not name: its number</extracomment>
        <translation>Placa de vídeo %1</translation>
    </message>
    <message>
        <source>Drive %1</source>
        <translation>Unidade %1</translation>
    </message>
    <message>
        <source>Loop %1</source>
        <extracomment>one loop of a stress test, as a part of the monitoring</extracomment>
        <translation>Ciclo %1</translation>
    </message>
    <message>
        <source>Best loop score (loop %1)</source>
        <translation>Pontuação do melhor ciclo (ciclo %1)</translation>
    </message>
    <message>
        <source>Worst loop score (loop %1)</source>
        <translation>Pontuação do pior ciclo (ciclo %1)</translation>
    </message>
    <message>
        <source>Best loop (loop %1), measured frame rate</source>
        <translation>Melhor ciclo (ciclo %1), taxa de quadros medida</translation>
    </message>
    <message>
        <source>Worst loop (loop %1), measured frame rate</source>
        <translation>Pior ciclo (ciclo %1), taxa de quadros medida</translation>
    </message>
    <message>
        <source>Card %1</source>
        <extracomment>one of several graphics cards of the system details</extracomment>
        <translation>Placa %1</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <extracomment>a line of the system details about one of several graphics cards: its number, then the line (&quot;Driver&quot;)</extracomment>
        <translation>Placa %1: %2</translation>
    </message>
    <message>
        <source>Module %1</source>
        <extracomment>a memory module of the system details</extracomment>
        <translation>Módulo %1</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>Tela %1</translation>
    </message>
    <message numerus="yes">
        <source>Highest clock, %n thread(s)</source>
        <extracomment>the processor&apos;s highest clock with this many threads busy</extracomment>
        <translation>
            <numerusform>Clock máximo, %n thread</numerusform>
            <numerusform>Clock máximo, %n threads</numerusform>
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
        <translation>Aprovado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Reprovado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Em janela</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Borderless</source>
        <translation>Sem bordas</translation>
    </message>
    <message>
        <source>until stopped</source>
        <extracomment>the number of loops of a stress test run until the user stopped it</extracomment>
        <translation>até ser interrompido</translation>
    </message>
    <message>
        <source>scores are not comparable with default runs</source>
        <translation>pontuações não comparáveis às da configuração padrão</translation>
    </message>
    <message>
        <source>not recorded in the file</source>
        <translation>não consta no arquivo</translation>
    </message>
    <message>
        <source>The run</source>
        <extracomment>a failed test of the run, when the run as a whole failed</extracomment>
        <translation>A execução</translation>
    </message>
    <message>
        <source>Failed (code %1)</source>
        <extracomment>a test that failed with an error code</extracomment>
        <translation>Falha (código %1)</translation>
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
            <numerusform>%n thread</numerusform>
            <numerusform>%n threads</numerusform>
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
        <translation>%1 (atualmente %2)</translation>
    </message>
</context>
<context>
    <name>StartUpChecks</name>
    <message>
        <source>Required file is missing or currupted : %1</source>
        <extracomment>%1 is the file name of a library the program needs</extracomment>
        <translation>Um arquivo necessário está ausente ou corrompido: %1</translation>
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
        <translation>Espaço</translation>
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
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Para cima</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Para baixo</translation>
    </message>
    <message>
        <source>Prnt Scrn</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>Print Screen</translation>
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
        <translation>Tecla %1</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <extracomment>the title of the About box</extracomment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Author :</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Website :</source>
        <translation>Site:</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Visitar %1</translation>
    </message>
    <message>
        <source>E-mail :</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Enviar comentários</translation>
    </message>
    <message>
        <source>License :</source>
        <translation>Licença:</translation>
    </message>
    <message>
        <source>GNU GPL 3 or later</source>
        <extracomment>the program&apos;s licence: the GNU General Public License, version 3 or any later version</extracomment>
        <translation>GNU GPL 3 ou posterior</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Contrato de licença</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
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
            <numerusform>Média de %n execução
Mínimo %1
Máximo %2
Dispersão %3 (%4 %)</numerusform>
            <numerusform>Média de %n execuções
Mínimo %1
Máximo %2
Dispersão %3 (%4 %)</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare - %1</source>
        <translation>Comparação - %1</translation>
    </message>
    <message>
        <source>Sets by folder</source>
        <translation>Conjuntos por pasta</translation>
    </message>
    <message>
        <source>One column a folder: the mean of its runs</source>
        <translation>Uma coluna por pasta: a média de suas execuções</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy the selected cells as tab-separated text (Ctrl+C)</source>
        <translation>Copiar as células selecionadas como texto separado por tabulações (Ctrl+C)</translation>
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
        <translation>Não foi possível gravar a comparação em %1: %2</translation>
    </message>
    <message>
        <source>Add &amp;Files…</source>
        <translation>Adicionar &amp;arquivos…</translation>
    </message>
    <message>
        <source>Add result files, each a column of its own</source>
        <translation>Adicionar arquivos de resultados, cada um em sua própria coluna</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Adicionar arquivos</translation>
    </message>
    <message>
        <source>Add F&amp;older…</source>
        <translation>Adicionar &amp;pasta…</translation>
    </message>
    <message>
        <source>Add every result file under a folder, as one set</source>
        <translation>Adicionar todos os arquivos de resultados de uma pasta, como um conjunto</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Adicionar pasta</translation>
    </message>
    <message>
        <source>No result files were found in %1.</source>
        <translation>Nenhum arquivo de resultados foi encontrado em %1.</translation>
    </message>
    <message>
        <source>Make Baseline</source>
        <translation>Usar como referência</translation>
    </message>
    <message>
        <source>Add to Set…</source>
        <translation>Adicionar ao conjunto…</translation>
    </message>
    <message>
        <source>Add to Set</source>
        <translation>Adicionar ao conjunto</translation>
    </message>
    <message>
        <source>The set&apos;s name (a new name makes a new set):</source>
        <translation>Nome do conjunto (um nome novo cria um novo conjunto):</translation>
    </message>
    <message>
        <source>Take Out of the Set</source>
        <translation>Remover do conjunto</translation>
    </message>
    <message numerus="yes">
        <source>Compare %n runs - %1</source>
        <translation>
            <numerusform>Comparar %n execução - %1</numerusform>
            <numerusform>Comparar %n execuções - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not compared:
%1</source>
        <extracomment>above the files that could not be read, one a line</extracomment>
        <translation>Não comparados:
%1</translation>
    </message>
    <message>
        <source>The baseline</source>
        <translation>A referência</translation>
    </message>
    <message>
        <source>Click to make it the baseline</source>
        <translation>Clique para usá-la como referência</translation>
    </message>
    <message numerus="yes">
        <source>(%n runs)</source>
        <extracomment>under a column&apos;s title: the runs of a set</extracomment>
        <translation>
            <numerusform>(%n execução)</numerusform>
            <numerusform>(%n execuções)</numerusform>
        </translation>
    </message>
    <message>
        <source>baseline</source>
        <extracomment>under a column&apos;s title: the others are measured against this column</extracomment>
        <translation>referência</translation>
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
        <translation>&amp;Adicionar pasta…</translation>
    </message>
    <message>
        <source>Every result file under a folder joins the library, and new ones as they come</source>
        <translation>Todos os arquivos de resultados de uma pasta entram na biblioteca, e também os novos à medida que surgem</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Adicionar pasta</translation>
    </message>
    <message>
        <source>&amp;Rescan</source>
        <translation>Examinar &amp;novamente</translation>
    </message>
    <message>
        <source>Read what is new or changed in the library&apos;s folders</source>
        <translation>Ler o que é novo ou foi alterado nas pastas da biblioteca</translation>
    </message>
    <message>
        <source>Search: words, gpu:4070, driver:561, score:&gt;12000, after:2025-01-01</source>
        <extracomment>keep gpu:, driver:, score: and after: as they are: the search knows its fields by these names</extracomment>
        <translation>Pesquisar: palavras, gpu:4070, driver:561, score:&gt;12000, after:2025-01-01</translation>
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
        <translation>Não foi possível gravar as execuções em %1: %2</translation>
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
        <translation>Tendência de</translation>
    </message>
    <message numerus="yes">
        <source>Library (%n runs) - %1</source>
        <translation>
            <numerusform>Biblioteca (%n execução) - %1</numerusform>
            <numerusform>Biblioteca (%n execuções) - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No runs yet: Add Folder… to begin.</source>
        <extracomment>&quot;Add Folder…&quot; is the button of that name</extracomment>
        <translation>Ainda não há execuções: use Adicionar pasta… para começar.</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>the value charted when the benchmark names its score none</extracomment>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>All runs</source>
        <extracomment>the line through every run of the chart</extracomment>
        <translation>Todas as execuções</translation>
    </message>
    <message>
        <source>Fell behind</source>
        <extracomment>the rings around the runs that scored well below the ones before</extracomment>
        <translation>Abaixo do habitual</translation>
    </message>
    <message>
        <source>(no card named)</source>
        <translation>(nenhuma placa indicada)</translation>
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
        <translation>Mostrar &amp;monitoramento</translation>
    </message>
    <message>
        <source>Open Containing &amp;Folder</source>
        <translation>Abrir &amp;pasta do arquivo</translation>
    </message>
    <message>
        <source>&amp;Remove from Library</source>
        <translation>&amp;Remover da biblioteca</translation>
    </message>
    <message>
        <source>The runs could not be taken out of the library: %1</source>
        <translation>Não foi possível remover as execuções da biblioteca: %1</translation>
    </message>
    <message>
        <source>The folder could not be added to the library: %1</source>
        <translation>Não foi possível adicionar a pasta à biblioteca: %1</translation>
    </message>
    <message>
        <source>Reading the folders…</source>
        <translation>Lendo as pastas…</translation>
    </message>
    <message>
        <source>%1: the folder cannot be read.</source>
        <translation>%1: não é possível ler a pasta.</translation>
    </message>
    <message>
        <source>The library could not be written: %1</source>
        <translation>Não foi possível gravar a biblioteca: %1</translation>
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
        <translation>Propriedade</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
</context>
<context>
    <name>frmMonitoring</name>
    <message>
        <source>Monitoring - %1</source>
        <translation>Monitoramento - %1</translation>
    </message>
    <message>
        <source>Series</source>
        <extracomment>the header of the list of measured series (temperatures, clocks, frame rate)</extracomment>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Measured during the run: these are not the tests&apos; results.</source>
        <translation>Medido durante a execução: estes não são os resultados dos testes.</translation>
    </message>
    <message>
        <source>Save as &amp;PNG…</source>
        <translation>Salvar como &amp;PNG…</translation>
    </message>
    <message>
        <source>Save as S&amp;VG…</source>
        <translation>Salvar como S&amp;VG…</translation>
    </message>
    <message>
        <source>&amp;Whole Run</source>
        <extracomment>shows the charts over the whole run again, after a zoom</extracomment>
        <translation>Execução &amp;completa</translation>
    </message>
    <message>
        <source>%1 - Monitoring - %2</source>
        <extracomment>%1 is the result file&apos;s name, %2 the program&apos;s</extracomment>
        <translation>%1 - Monitoramento - %2</translation>
    </message>
    <message>
        <source>The file has no monitoring series to chart.</source>
        <translation>O arquivo não tem séries de monitoramento para exibir em gráfico.</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <extracomment>the group of the series the benchmark records itself, beside the processor, cards and drives</extracomment>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Test</source>
        <extracomment>a column of the statistics: the test of the run the line is for</extracomment>
        <translation>Teste</translation>
    </message>
    <message>
        <source>Trace</source>
        <extracomment>a column of the storage results: the recorded disk workload the line is for</extracomment>
        <translation>Rastreamento</translation>
    </message>
    <message>
        <source>Save Charts</source>
        <translation>Salvar gráficos</translation>
    </message>
    <message>
        <source>The charts could not be written to %1.</source>
        <translation>Não foi possível gravar os gráficos em %1.</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Associate all result files with %1</source>
        <translation>Associar todos os arquivos de resultados ao %1</translation>
    </message>
    <message>
        <source>Open *.3dr, *.pcr, *.3dmark-result and *.3dmark-11-result files with %1 from the desktop</source>
        <translation>Abrir arquivos *.3dr, *.pcr, *.3dmark-result e *.3dmark-11-result com o %1 a partir da área de trabalho</translation>
    </message>
    <message>
        <source>Add every file opened to the library</source>
        <translation>Adicionar à biblioteca todo arquivo aberto</translation>
    </message>
    <message>
        <source>Files opened here join the library&apos;s list of runs (View &gt; Library)</source>
        <translation>Os arquivos abertos aqui entram na lista de execuções da biblioteca (Exibir &gt; Biblioteca)</translation>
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
        <translation>Terá efeito quando o %1 for iniciado novamente.</translation>
    </message>
    <message>
        <source>Every window&apos;s texts are made in the language once, when the program starts.</source>
        <translation>Os textos de todas as janelas são criados no idioma uma única vez, quando o programa é iniciado.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Detalhes do sistema - %1</translation>
    </message>
    <message>
        <source>Find a line</source>
        <translation>Localizar uma linha</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Copiar tudo</translation>
    </message>
    <message>
        <source>Copy every line as plain text</source>
        <translation>Copiar todas as linhas como texto simples</translation>
    </message>
    <message>
        <source>Item</source>
        <extracomment>a column of the system details: what a line names</extracomment>
        <translation>Item</translation>
    </message>
    <message>
        <source>Value</source>
        <extracomment>a column of the system details: a line&apos;s value</extracomment>
        <translation>Valor</translation>
    </message>
    <message>
        <source>%1 - System Details - %2</source>
        <translation>%1 - Detalhes do sistema - %2</translation>
    </message>
</context>
<context>
    <name>mAppCommandBar</name>
    <message>
        <source> &amp;File </source>
        <extracomment>a menu of the menu bar; the spaces around it are its margins</extracomment>
        <translation> &amp;Arquivo </translation>
    </message>
    <message>
        <source> &amp;Tools </source>
        <extracomment>a menu of the menu bar; the spaces around it are its margins</extracomment>
        <translation> &amp;Ferramentas </translation>
    </message>
    <message>
        <source> &amp;View </source>
        <extracomment>a menu of the menu bar; the spaces around it are its margins</extracomment>
        <translation> &amp;Exibir </translation>
    </message>
    <message>
        <source> &amp;Help </source>
        <extracomment>a menu of the menu bar; the spaces around it are its margins</extracomment>
        <translation> Aj&amp;uda </translation>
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
        <translation>Abrir em &amp;nova janela…</translation>
    </message>
    <message>
        <source>Open in New Window</source>
        <translation>Abrir em nova janela</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>a verb: close the result file shown</extracomment>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>a verb: close the result file shown</extracomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Salvar &amp;como…</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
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
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Sair do %1</translation>
    </message>
    <message>
        <source>C&amp;lear Recent Files</source>
        <translation>&amp;Limpar arquivos recentes</translation>
    </message>
    <message>
        <source>&amp;Options…</source>
        <translation>&amp;Opções…</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>&amp;Monitoring</source>
        <extracomment>the window of what was measured during a run</extracomment>
        <translation>&amp;Monitoramento</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <extracomment>the window of what was measured during a run</extracomment>
        <translation>Monitoramento</translation>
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
        <translation>&amp;Detalhes do sistema</translation>
    </message>
    <message>
        <source>System Details</source>
        <translation>Detalhes do sistema</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>&amp;Biblioteca</translation>
    </message>
    <message>
        <source>Library: every run of your folders</source>
        <translation>Biblioteca: todas as execuções das suas pastas</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>the help&apos;s table of contents</extracomment>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Conteúdo da Ajuda</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <extracomment>a verb: search the help</extracomment>
        <translation>&amp;Pesquisar</translation>
    </message>
    <message>
        <source>&amp;Online Help…</source>
        <translation>Ajuda &amp;online…</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Ajuda online</translation>
    </message>
    <message>
        <source>Support and &amp;Questions</source>
        <translation>S&amp;uporte e perguntas</translation>
    </message>
    <message>
        <source>Send &amp;Feedback…</source>
        <translation>Enviar co&amp;mentários…</translation>
    </message>
    <message>
        <source>&amp;License Agreement</source>
        <translation>Contrato de &amp;licença</translation>
    </message>
    <message>
        <source>&amp;Registration…</source>
        <translation>&amp;Registro…</translation>
    </message>
    <message>
        <source>Do&amp;nate…</source>
        <translation>&amp;Doar…</translation>
    </message>
    <message>
        <source>Ac&amp;knowladgements</source>
        <translation>A&amp;gradecimentos</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>&amp;Sobre o %1</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>the menu bar&apos;s name, in the list its overflow button shows</extracomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>%1: only current 3DMark result files (.3dmark-result) hold monitoring data</source>
        <translation>%1: somente os arquivos de resultados atuais do 3DMark (.3dmark-result) contêm dados de monitoramento</translation>
    </message>
</context>
<context>
    <name>mAppCommon</name>
    <message>
        <source>Ready</source>
        <extracomment>the status bar when no file is open</extracomment>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>All Supported Files (*.3dr;*.pcr;*.3dmark-result;*.3dmark-11-result)</source>
        <extracomment>a choice of the Open dialog; keep the patterns in brackets as they are, with no full stop before them</extracomment>
        <translation>Todos os arquivos compatíveis (*.3dr;*.pcr;*.3dmark-result;*.3dmark-11-result)</translation>
    </message>
    <message>
        <source>3DMark Result Files (*.3dr)</source>
        <extracomment>a choice of the Open dialog; keep the patterns in brackets as they are, with no full stop before them</extracomment>
        <translation>Arquivos de resultados do 3DMark (*.3dr)</translation>
    </message>
    <message>
        <source>PCMark Result Files (*.pcr)</source>
        <extracomment>a choice of the Open dialog; keep the patterns in brackets as they are, with no full stop before them</extracomment>
        <translation>Arquivos de resultados do PCMark (*.pcr)</translation>
    </message>
    <message>
        <source>3DMark Result Files (*.3dmark-result;*.3dmark-11-result)</source>
        <extracomment>a choice of the Open dialog; keep the patterns in brackets as they are, with no full stop before them</extracomment>
        <translation>Arquivos de resultados do 3DMark (*.3dmark-result;*.3dmark-11-result)</translation>
    </message>
    <message>
        <source>Exported results (*.xml)</source>
        <extracomment>a choice of the Open dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>Resultados exportados (*.xml)</translation>
    </message>
    <message>
        <source>All files</source>
        <extracomment>a choice of the Open dialog: files of any name</extracomment>
        <translation>Todos os arquivos</translation>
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
        <translation>Não é possível abrir %1</translation>
    </message>
    <message>
        <source>Processing ..</source>
        <extracomment>the status bar while a file is read</extracomment>
        <translation>Processando ..</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>the window&apos;s caption: the file&apos;s name, then the program&apos;s name</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Ready</source>
        <extracomment>the status bar when no file is being read</extracomment>
        <translation>Pronto</translation>
    </message>
</context>
<context>
    <name>mAppSupport</name>
    <message>
        <source>Thank you in advance for your support! <byte value="xd"/>
<byte value="xd"/>
Click OK to continue ..</source>
        <translation>Agradecemos antecipadamente o seu apoio! <byte value="xd"/>
<byte value="xd"/>
Clique em OK para continuar ..</translation>
    </message>
    <message>
        <source>Thank you .. but you don&apos;t have to!<byte value="xd"/>
<byte value="xd"/>
%1 is freeware. Feel free to use and give this program to anyone you know.<byte value="xd"/>
Your donation or feedback would be greatly appreciated. Enjoy...</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>Obrigado... mas não é preciso!<byte value="xd"/>
<byte value="xd"/>
O %1 é freeware. Fique à vontade para usá-lo e passá-lo a quem quiser.<byte value="xd"/>
Sua doação ou seus comentários serão muito bem-vindos. Aproveite!</translation>
    </message>
</context>
<context>
    <name>mAppWriteMark</name>
    <message>
        <source>Saved as %1; no program is set up to show it.</source>
        <translation>Salvo como %1; nenhum programa está configurado para exibi-lo.</translation>
    </message>
    <message>
        <source>Saved as %1.

No program is set up to show it.</source>
        <translation>Salvo como %1.

Nenhum programa está configurado para exibi-lo.</translation>
    </message>
    <message>
        <source>System Information</source>
        <extracomment>the heading of the report&apos;s summary of the computer</extracomment>
        <translation>Informações do sistema</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>the heading of the report&apos;s list of results</extracomment>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Generated by %1 %2 on %3</source>
        <extracomment>the report&apos;s last line: the program&apos;s name, its version, then the date and time</extracomment>
        <translation>Gerado pelo %1 %2 em %3</translation>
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
        <translation>%1 é o arquivo de resultados exibido; o relatório não é gravado sobre ele.</translation>
    </message>
    <message>
        <source>The report could not be written to %1: %2</source>
        <translation>Não foi possível gravar o relatório em %1: %2</translation>
    </message>
    <message>
        <source>3DMark Result Files (*.3dr)</source>
        <extracomment>the file type of the Save As dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>Arquivos de resultados do 3DMark (*.3dr)</translation>
    </message>
    <message>
        <source>PCMark Result Files (*.pcr)</source>
        <extracomment>the file type of the Save As dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>Arquivos de resultados do PCMark (*.pcr)</translation>
    </message>
    <message>
        <source>3DMark Result Files (*.3dmark-result)</source>
        <extracomment>the file type of the Save As dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>Arquivos de resultados do 3DMark (*.3dmark-result)</translation>
    </message>
    <message>
        <source>3DMark 11 Result Files (*.3dmark-11-result)</source>
        <extracomment>the file type of the Save As dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>Arquivos de resultados do 3DMark 11 (*.3dmark-11-result)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
</context>
<context>
    <name>mErrorAPI</name>
    <message>
        <source>Unknown error.</source>
        <translation>Erro desconhecido.</translation>
    </message>
</context>
<context>
    <name>mFileAssociate</name>
    <message>
        <source>Unable to create association: %1</source>
        <translation>Não é possível criar a associação: %1</translation>
    </message>
    <message>
        <source>Unable to remove association: %1</source>
        <translation>Não é possível remover a associação: %1</translation>
    </message>
    <message>
        <source>Unable to create association: %1<byte value="xd"/>
Try to run %2 as administrator.</source>
        <extracomment>%1 is the system&apos;s reason, which ends with a line break; %2 is the program&apos;s name</extracomment>
        <translation>Não é possível criar a associação: %1<byte value="xd"/>
Tente executar o %2 como administrador.</translation>
    </message>
    <message>
        <source>Unable to remove association: %1<byte value="xd"/>
Try to run %2 as administrator.</source>
        <extracomment>%1 is the system&apos;s reason, which ends with a line break; %2 is the program&apos;s name</extracomment>
        <translation>Não é possível remover a associação: %1<byte value="xd"/>
Tente executar o %2 como administrador.</translation>
    </message>
    <message>
        <source>Nothing was changed: the request for administrator rights was cancelled.</source>
        <translation>Nada foi alterado: a solicitação de privilégios de administrador foi cancelada.</translation>
    </message>
    <message>
        <source>Nothing was changed: administrator rights were not given.</source>
        <translation>Nada foi alterado: os privilégios de administrador não foram concedidos.</translation>
    </message>
    <message>
        <source>The run with administrator rights failed (exit status %1).</source>
        <translation>A execução com privilégios de administrador falhou (status de saída %1).</translation>
    </message>
    <message>
        <source>3DMark result file</source>
        <translation>Arquivo de resultados do 3DMark</translation>
    </message>
    <message>
        <source>PCMark result file</source>
        <translation>Arquivo de resultados do PCMark</translation>
    </message>
    <message>
        <source>3DMark result file (current versions)</source>
        <translation>Arquivo de resultados do 3DMark (versões atuais)</translation>
    </message>
    <message>
        <source>3DMark 11 result file</source>
        <translation>Arquivo de resultados do 3DMark 11</translation>
    </message>
</context>
<context>
    <name>mHTMLHelp</name>
    <message>
        <source>Unable to initialize the help system.<byte value="xd"/>
<byte value="xd"/>
To display HTML Help, your computer must have both HTML Help components and Microsoft Internet Explorer layout engine components installed.</source>
        <translation>Não é possível inicializar o sistema de ajuda.<byte value="xd"/>
<byte value="xd"/>
Para exibir a Ajuda HTML, o computador precisa ter instalados os componentes da Ajuda HTML e os componentes do mecanismo de layout do Microsoft Internet Explorer.</translation>
    </message>
</context>
<context>
    <name>mShellObj</name>
    <message>
        <source>No program is set up to open %1.</source>
        <translation>Nenhum programa está configurado para abrir %1.</translation>
    </message>
    <message>
        <source>This needs administrator rights, and pkexec, the program that asks for them, is not installed.</source>
        <translation>Isto requer privilégios de administrador, e o pkexec, o programa que os solicita, não está instalado.</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2</source>
        <translation>Não é possível copiar %1: %2</translation>
    </message>
    <message>
        <source>%1 is the file itself; a file cannot be copied onto itself.</source>
        <translation>%1 é o próprio arquivo; um arquivo não pode ser copiado sobre si mesmo.</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 já existe.<byte value="xd"/>
Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Copying ...</source>
        <extracomment>the title of the progress of a file&apos;s copy</extracomment>
        <translation>Copiando ...</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2: %3</source>
        <translation>Não é possível copiar %1 para %2: %3</translation>
    </message>
</context>
<context>
    <name>mSystemFolder</name>
    <message>
        <source>The temporary folder %1 cannot be used: %2.</source>
        <extracomment>%2 is the system&apos;s reason</extracomment>
        <translation>Não é possível usar a pasta temporária %1: %2.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used: it is not a folder.</source>
        <translation>Não é possível usar a pasta temporária %1: não é uma pasta.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used: it belongs to another user.</source>
        <translation>Não é possível usar a pasta temporária %1: pertence a outro usuário.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used: others may use it too.</source>
        <translation>Não é possível usar a pasta temporária %1: outros usuários também podem usá-la.</translation>
    </message>
</context>
</TS>
