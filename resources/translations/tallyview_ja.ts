<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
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
        <translation>ボタンの表示/非表示(&amp;A)</translation>
    </message>
    <message>
        <source>CommandBar Name</source>
        <extracomment>stands for the name of a toolbar</extracomment>
        <translation>ツールバー名</translation>
    </message>
    <message>
        <source>&amp;Customise…</source>
        <translation>ユーザー設定(&amp;C)…</translation>
    </message>
    <message>
        <source>&amp;Reset Toolbar</source>
        <translation>ツールバーのリセット(&amp;R)</translation>
    </message>
</context>
<context>
    <name>CompareOutput</name>
    <message>
        <source>Not compared: %1</source>
        <extracomment>%1 is a file&apos;s name and why it could not be read</extracomment>
        <translation>比較できません: %1</translation>
    </message>
    <message>
        <source>%1 (%2 runs)</source>
        <extracomment>a column of runs averaged: its title, then how many runs it holds (always two or more)</extracomment>
        <translation>%1 (%2 回の実行)</translation>
    </message>
    <message>
        <source>the baseline; the differences are in percent of it, those of temperatures in degrees.</source>
        <extracomment>the note under the table, after the &quot;*&quot; that marks the column the others are compared with</extracomment>
        <translation>基準列。差はこの列に対するパーセント、温度の差は度で表します。</translation>
    </message>
</context>
<context>
    <name>DesktopFiles</name>
    <message>
        <source>Benchmark Result Viewer</source>
        <translation>ベンチマーク結果ビューアー</translation>
    </message>
    <message>
        <source>View 3DMark and PCMark result files</source>
        <translation>3DMark と PCMark の結果ファイルを表示</translation>
    </message>
    <message>
        <source>benchmark;3DMark;PCMark;results;report;</source>
        <extracomment>search words of the desktop&apos;s menu, each ending in a semicolon; keep 3DMark and PCMark</extracomment>
        <translation>ベンチマーク;3DMark;PCMark;結果;レポート;スコア;benchmark;</translation>
    </message>
    <message>
        <source>Tallyview opens the result files that the benchmark programs 3DMark and PCMark save, from the .3dr and .pcr files of the 2003 to 2006 generations to the .3dmark-result and .3dmark-11-result files of today, and shows the machine&apos;s system summary and every score and test result in one window.</source>
        <translation>Tallyview は、ベンチマーク プログラムの 3DMark と PCMark が保存する結果ファイルを開きます。2003 年から 2006 年の世代の .3dr ファイルと .pcr ファイルから、現在の .3dmark-result ファイルと .3dmark-11-result ファイルまでに対応し、コンピューターのシステム概要と、すべてのスコアおよびテスト結果を 1 つのウィンドウに表示します。</translation>
    </message>
    <message>
        <source>It exports the results as a fixed-column text report, as CSV for spreadsheets or as JSON for scripts, prints the report, saves copies of result files and comes with a help file. The tool tallyview-report does the same without a window, for any number of files at once.</source>
        <translation>結果は、固定列幅のテキスト レポート、表計算ソフト向けの CSV、スクリプト向けの JSON としてエクスポートできます。レポートの印刷や結果ファイルのコピーの保存もでき、ヘルプ ファイルも付属しています。tallyview-report ツールを使うと、ウィンドウを開かずに同じ処理を任意の数のファイルに対して一度に行えます。</translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>System Model</source>
        <translation>システムモデル</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>プロセッサ</translation>
    </message>
    <message>
        <source>Physical Memory</source>
        <translation>物理メモリ</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>グラフィックスカード</translation>
    </message>
    <message>
        <source>Video Memory</source>
        <translation>ビデオメモリ</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>OS</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>アプリケーション</translation>
    </message>
</context>
<context>
    <name>FreedesktopAssociations</name>
    <message>
        <source>%1 is a link to %2, which does not exist; nothing was changed.</source>
        <translation>%1 は存在しない %2 へのリンクです。何も変更されませんでした。</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>%1 Help</source>
        <extracomment>the window title: the program&apos;s name, then &quot;Help&quot;</extracomment>
        <translation>%1 ヘルプ</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>a tab of the help window: the table of contents</extracomment>
        <translation>目次</translation>
    </message>
    <message>
        <source>Type the keyword to find</source>
        <translation>検索するキーワードを入力</translation>
    </message>
    <message>
        <source>Index</source>
        <extracomment>a tab of the help window: the keywords of the help file, A to Z</extracomment>
        <translation>キーワード</translation>
    </message>
    <message>
        <source>Type the words to search for</source>
        <translation>検索する語句を入力</translation>
    </message>
    <message>
        <source>List Topics</source>
        <translation>トピックの表示</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>a tab of the help window: a search of the pages&apos; words (a noun)</extracomment>
        <translation>検索</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; cannot be opened.&lt;/p&gt;</source>
        <translation>&lt;p&gt;ヘルプ ファイル &lt;b&gt;%1&lt;/b&gt; を開けません。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No topics found.</source>
        <translation>トピックが見つかりませんでした。</translation>
    </message>
</context>
<context>
    <name>LibraryIndexer</name>
    <message>
        <source>, %1 renamed or moved</source>
        <extracomment>added to the summary of reading the library&apos;s folders, its separator first</extracomment>
        <translation>, 名前の変更または移動 %1</translation>
    </message>
    <message>
        <source>, %1 gone</source>
        <extracomment>added to the summary of reading the library&apos;s folders, its separator first: runs whose files went</extracomment>
        <translation>, 消失 %1</translation>
    </message>
    <message>
        <source>; %1 could not be read</source>
        <extracomment>added to the summary of reading the library&apos;s folders, its separator first: files that could not be read</extracomment>
        <translation>; 読み込めないファイル %1</translation>
    </message>
    <message>
        <source>; stopped</source>
        <extracomment>ends the summary of reading the library&apos;s folders when the user stopped it, its separator first</extracomment>
        <translation>; 中止しました</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s): %1 read, %2 unchanged</source>
        <extracomment>the summary of reading the library&apos;s folders: files found, then how many of them were read or unchanged</extracomment>
        <translation>
            <numerusform>%n 個のファイル: 読み込み %1, 変更なし %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n folder(s) could not be listed</source>
        <extracomment>added to the summary of reading the library&apos;s folders, its separator first</extracomment>
        <translation>
            <numerusform>; 一覧を取得できないフォルダー %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryModel</name>
    <message>
        <source>Date</source>
        <extracomment>a column of the runs table: when the run was made</extracomment>
        <translation>日付</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <extracomment>a column of the runs table: the benchmark that was run</extracomment>
        <translation>ベンチマーク</translation>
    </message>
    <message>
        <source>Preset</source>
        <extracomment>a column of the runs table: the benchmark&apos;s settings (Performance, Extreme)</extracomment>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>a column of the runs table: the run&apos;s score</extracomment>
        <translation>スコア</translation>
    </message>
    <message>
        <source>Graphics card</source>
        <extracomment>a column of the runs table: the graphics card</extracomment>
        <translation>グラフィックスカード</translation>
    </message>
    <message>
        <source>Driver</source>
        <extracomment>a column of the runs table: the graphics driver&apos;s version</extracomment>
        <translation>ドライバー</translation>
    </message>
    <message>
        <source>Processor</source>
        <extracomment>a column of the runs table: the processor</extracomment>
        <translation>プロセッサ</translation>
    </message>
    <message>
        <source>Memory</source>
        <extracomment>a column of the runs table: the computer&apos;s memory</extracomment>
        <translation>メモリ</translation>
    </message>
    <message>
        <source>Operating system</source>
        <extracomment>a column of the runs table: the operating system</extracomment>
        <translation>オペレーティングシステム</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>a column of the runs table: the result file&apos;s name</extracomment>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Folder</source>
        <extracomment>a column of the runs table: the folder the result file is in</extracomment>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>(no benchmark)</source>
        <extracomment>the group of the runs whose file names no benchmark</extracomment>
        <translation>(ベンチマークなし)</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %Ln runs</source>
        <extracomment>a group&apos;s row: the benchmark, then how many runs it holds</extracomment>
        <translation>
            <numerusform>%1 — %Ln 回の実行</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryQuery</name>
    <message>
        <source>%1: wants a value (%1:...)</source>
        <extracomment>a search&apos;s field with nothing after its colon; %1 is the field&apos;s name as typed, never translated</extracomment>
        <translation>%1: 値を指定してください (%1:...)</translation>
    </message>
    <message>
        <source>score: wants a number, with &lt; &gt; &lt;= &gt;= before it if you like (score:&gt;12000)</source>
        <extracomment>keep &quot;score:&quot; as it is: the search knows the field by that name</extracomment>
        <translation>score: 数値を指定してください。前に &lt; &gt; &lt;= &gt;= を付けることもできます (score:&gt;12000)</translation>
    </message>
    <message>
        <source>%1: wants a date (%1:2025-01-01)</source>
        <extracomment>%1 is the field&apos;s name as typed (&quot;after&quot; or &quot;before&quot;), never translated</extracomment>
        <translation>%1: 日付を指定してください (%1:2025-01-01)</translation>
    </message>
</context>
<context>
    <name>LibraryStore</name>
    <message>
        <source>The folder of %1 cannot be made.</source>
        <translation>%1 のフォルダーを作成できません。</translation>
    </message>
    <message>
        <source>The library %1 cannot be opened: %2</source>
        <translation>ライブラリ %1 を開けません: %2</translation>
    </message>
    <message>
        <source>The library %1 is not a library of Tallyview.</source>
        <translation>ライブラリ %1 は Tallyview のライブラリではありません。</translation>
    </message>
    <message>
        <source>The library %1 is made by a newer Tallyview (version %2).</source>
        <extracomment>%2 is the version of the program that made the library</extracomment>
        <translation>ライブラリ %1 は新しい Tallyview (バージョン %2) で作成されています。</translation>
    </message>
    <message>
        <source>The library %1 is damaged (%2).</source>
        <extracomment>%2 is what the check of the database found</extracomment>
        <translation>ライブラリ %1 は破損しています (%2)。</translation>
    </message>
    <message>
        <source>The library %1 is not a library of Tallyview, and it cannot be moved aside.</source>
        <translation>ライブラリ %1 は Tallyview のライブラリではなく、退避することもできません。</translation>
    </message>
    <message>
        <source>The library %1 is made by a newer Tallyview (version %2), and it cannot be moved aside.</source>
        <extracomment>%2 is the version of the program that made the library</extracomment>
        <translation>ライブラリ %1 は新しい Tallyview (バージョン %2) で作成されており、退避することもできません。</translation>
    </message>
    <message>
        <source>The library %1 is damaged (%2), and it cannot be moved aside.</source>
        <extracomment>%2 is what the check of the database found</extracomment>
        <translation>ライブラリ %1 は破損しており (%2)、退避することもできません。</translation>
    </message>
    <message>
        <source>The library %1 was not a library of Tallyview; it was moved to %2 and a new one was made.</source>
        <extracomment>%2 is where the file was moved</extracomment>
        <translation>ライブラリ %1 は Tallyview のライブラリではなかったため、%2 に移動し、新しいライブラリを作成しました。</translation>
    </message>
    <message>
        <source>The library %1 was made by a newer Tallyview (version %2); it was moved to %3 and a new one was made.</source>
        <extracomment>%2 is the version of the program that made the library, %3 where the file was moved</extracomment>
        <translation>ライブラリ %1 は新しい Tallyview (バージョン %2) で作成されていたため、%3 に移動し、新しいライブラリを作成しました。</translation>
    </message>
    <message>
        <source>The library %1 was damaged (%2); it was moved to %3 and a new one was made.</source>
        <extracomment>%2 is what the check of the database found, %3 where the file was moved</extracomment>
        <translation>ライブラリ %1 は破損していたため (%2)、%3 に移動し、新しいライブラリを作成しました。</translation>
    </message>
    <message>
        <source>The library %1 cannot be made.</source>
        <translation>ライブラリ %1 を作成できません。</translation>
    </message>
    <message>
        <source>A value&apos;s name was not kept.</source>
        <translation>値の名前を保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>Monitoring</name>
    <message>
        <source>FPS avg</source>
        <translation>FPS 平均</translation>
    </message>
    <message>
        <source>FPS min</source>
        <translation>FPS 最小</translation>
    </message>
    <message>
        <source>FPS max</source>
        <translation>FPS 最大</translation>
    </message>
    <message>
        <source>GPU MHz avg</source>
        <translation>GPU MHz 平均</translation>
    </message>
    <message>
        <source>GPU load % avg</source>
        <translation>GPU 負荷 % 平均</translation>
    </message>
    <message>
        <source>CPU MHz avg</source>
        <translation>CPU MHz 平均</translation>
    </message>
    <message>
        <source>CPU load % avg</source>
        <translation>CPU 負荷 % 平均</translation>
    </message>
    <message>
        <source>GPU °C avg</source>
        <translation>GPU °C 平均</translation>
    </message>
    <message>
        <source>GPU °C max</source>
        <translation>GPU °C 最大</translation>
    </message>
    <message>
        <source>CPU °C max</source>
        <translation>CPU °C 最大</translation>
    </message>
</context>
<context>
    <name>MonitoringCharts</name>
    <message>
        <source>value</source>
        <extracomment>the title of a chart&apos;s value axis when its series have no unit</extracomment>
        <translation>値</translation>
    </message>
</context>
<context>
    <name>MonitoringOutput</name>
    <message>
        <source>loop %1: score %2 (%3 FPS measured)</source>
        <extracomment>one loop of a stress test: its number, its score, then the frame rate measured in it</extracomment>
        <translation>ループ %1: スコア %2 (実測 %3 FPS)</translation>
    </message>
    <message>
        <source>loop %1: score %2</source>
        <extracomment>one loop of a stress test: its number, then its score</extracomment>
        <translation>ループ %1: スコア %2</translation>
    </message>
    <message>
        <source>loop %1: %2 FPS measured</source>
        <extracomment>one loop of a stress test: its number, then the frame rate measured in it</extracomment>
        <translation>ループ %1: 実測 %2 FPS</translation>
    </message>
    <message>
        <source>loop %1: </source>
        <extracomment>one loop of a stress test of which nothing is known but its number</extracomment>
        <translation>ループ %1: </translation>
    </message>
    <message>
        <source>Stress test: best %1, worst %2, frame rate stability %3 %</source>
        <extracomment>%1 and %2: the best and the worst loop (&quot;loop 3: score 3,660&quot;); %3 the stability in percent</extracomment>
        <translation>ストレステスト: 最高 %1、最低 %2、フレームレート安定性 %3 %</translation>
    </message>
    <message>
        <source>Stress test: best %1, worst %2, frame rate stability %3 %, GPU temperature %4 °C higher in the last loop</source>
        <extracomment>%1 and %2: the best and the worst loop (&quot;loop 3: score 3,660&quot;); %3 the stability; %4 the temperature&apos;s rise</extracomment>
        <translation>ストレステスト: 最高 %1、最低 %2、フレームレート安定性 %3 %、最終ループで GPU 温度が %4 °C 上昇</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>The report cannot be read back: %1</source>
        <translation>レポートを読み戻せません: %1</translation>
    </message>
    <message>
        <source>The printer %1 cannot be used.</source>
        <translation>プリンター %1 を使用できません。</translation>
    </message>
    <message>
        <source>No printer is installed or available.</source>
        <translation>プリンターがインストールされていないか、使用できません。</translation>
    </message>
    <message>
        <source>This will print the mark result on %1</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>ベンチマーク結果を %1 で印刷します</translation>
    </message>
    <message>
        <source>No temporary file can be made for the report.</source>
        <translation>レポート用の一時ファイルを作成できません。</translation>
    </message>
    <message>
        <source>Mark result</source>
        <extracomment>the name of the print job, as the printer&apos;s queue lists it</extracomment>
        <translation>ベンチマーク結果</translation>
    </message>
</context>
<context>
    <name>ReadMessages</name>
    <message>
        <source>The file is damaged or incomplete (the ZIP archive ends early).</source>
        <translation>ファイルが破損しているか不完全です (ZIP アーカイブが途中で終わっています)。</translation>
    </message>
    <message>
        <source>The file is not a ZIP archive.</source>
        <translation>このファイルは ZIP アーカイブではありません。</translation>
    </message>
    <message>
        <source>The archive is damaged: entry %1: %2.</source>
        <translation>アーカイブが破損しています: エントリ %1: %2。</translation>
    </message>
    <message>
        <source>The archive is damaged: %1: %2.</source>
        <translation>アーカイブが破損しています: %1: %2。</translation>
    </message>
    <message>
        <source>The archive is damaged: %1.</source>
        <translation>アーカイブが破損しています: %1。</translation>
    </message>
    <message>
        <source>The archive holds %1 entries, more than the %2 a result file may have.</source>
        <translation>アーカイブに %1 個のエントリがあり、結果ファイルの上限 %2 個を超えています。</translation>
    </message>
    <message>
        <source>%1 would unpack to %2 MB, more than the %3 MB an XML document of a result file may have.</source>
        <translation>%1 は展開すると %2 MB になり、結果ファイルの XML ドキュメントの上限 %3 MB を超えます。</translation>
    </message>
    <message>
        <source>%1 would unpack to %2 MB, more than the %3 MB a member of a result file may have.</source>
        <translation>%1 は展開すると %2 MB になり、結果ファイル内のファイル 1 つあたりの上限 %3 MB を超えます。</translation>
    </message>
    <message>
        <source>%1 would unpack to %2 MB, more than the %3 MB it may have in a result file.</source>
        <translation>%1 は展開すると %2 MB になり、結果ファイル内でのこのファイルの上限 %3 MB を超えます。</translation>
    </message>
    <message>
        <source>The archive would unpack to %1 MB, more than the %2 MB a result file may have.</source>
        <translation>アーカイブは展開すると %1 MB になり、結果ファイルの上限 %2 MB を超えます。</translation>
    </message>
    <message>
        <source>The archive would unpack to more than a result file may: %1 is %2 MB.</source>
        <translation>アーカイブを展開すると結果ファイルの上限を超えます: %1 は %2 MB です。</translation>
    </message>
    <message>
        <source>%1 is not in the archive.</source>
        <translation>%1 がアーカイブ内にありません。</translation>
    </message>
    <message>
        <source>%1 is encrypted with a password.</source>
        <translation>%1 はパスワードで暗号化されています。</translation>
    </message>
    <message>
        <source>The archive holds none of the documents of a result file (%1).</source>
        <translation>アーカイブに結果ファイルのドキュメントが 1 つも含まれていません (%1)。</translation>
    </message>
    <message>
        <source>Result.xml is missing.</source>
        <translation>Result.xml がありません。</translation>
    </message>
    <message>
        <source>The entry point %1 is missing in %2.</source>
        <translation>エントリ ポイント %1 が %2 に見つかりません。</translation>
    </message>
    <message>
        <source>The file is not well-formed XML.</source>
        <translation>このファイルは整形式の XML ではありません。</translation>
    </message>
    <message>
        <source>The file is not an exported result: its root element is &quot;%1&quot;.</source>
        <translation>このファイルはエクスポートした結果ではありません: ルート要素が &quot;%1&quot; です。</translation>
    </message>
    <message>
        <source>%1 is %2 MB, more than the %3 MB an XML document of a result file may have.</source>
        <translation>%1 は %2 MB で、結果ファイルの XML ドキュメントの上限 %3 MB を超えています。</translation>
    </message>
    <message>
        <source>There is not enough memory to read %1.</source>
        <translation>メモリが不足しているため、%1 を読み込めません。</translation>
    </message>
    <message>
        <source>%1 declares entities that expand far beyond the document&apos;s own size; it is not read.</source>
        <translation>%1 で宣言されているエンティティがドキュメント自体のサイズをはるかに超えて展開されるため、読み込みませんでした。</translation>
    </message>
    <message>
        <source>%1 has no attribute &quot;%2&quot;.</source>
        <translation>%1 に属性 &quot;%2&quot; がありません。</translation>
    </message>
    <message>
        <source>%1 has fewer than %2 child nodes.</source>
        <translation>%1 の子ノードが %2 個未満です。</translation>
    </message>
    <message>
        <source>%1 has no parent.</source>
        <translation>%1 に親ノードがありません。</translation>
    </message>
    <message>
        <source>The document has no element %1.</source>
        <translation>ドキュメントに要素 %1 がありません。</translation>
    </message>
    <message>
        <source>A node that is not there was used.</source>
        <translation>存在しないノードが使用されました。</translation>
    </message>
    <message>
        <source>The element %1</source>
        <extracomment>the subject of a message about an XML document: an element&apos;s name follows</extracomment>
        <translation>要素 %1</translation>
    </message>
    <message>
        <source>The document</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>A node without a name</source>
        <translation>名前のないノード</translation>
    </message>
    <message>
        <source>A number is too large (overflow).</source>
        <translation>数値が大きすぎます (オーバーフロー)。</translation>
    </message>
    <message>
        <source>A value divides by zero (zero to a negative power).</source>
        <translation>ゼロ除算が発生しました (0 の負のべき乗)。</translation>
    </message>
    <message>
        <source>A value is not a real number (a negative base with a fractional exponent).</source>
        <translation>値が実数ではありません (負の底と小数の指数)。</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>メモリが不足しています。</translation>
    </message>
    <message>
        <source>Unable to open it.</source>
        <translation>ファイルを開けません。</translation>
    </message>
    <message>
        <source>Result.xml holds no results.</source>
        <translation>Result.xml に結果が含まれていません。</translation>
    </message>
    <message>
        <source>Result.xml is missing: no results shown</source>
        <translation>Result.xml がありません: 結果は表示されていません</translation>
    </message>
    <message>
        <source>Result.xml is not well-formed: no results shown</source>
        <translation>Result.xml は整形式の XML ではありません: 結果は表示されていません</translation>
    </message>
    <message>
        <source>%1 is not well-formed: %2</source>
        <extracomment>%1 a document of the file, %2 what is not shown for it (&quot;no system information shown&quot;)</extracomment>
        <translation>%1 は整形式の XML ではありません: %2</translation>
    </message>
    <message>
        <source>no system information shown</source>
        <translation>システム情報は表示されていません</translation>
    </message>
    <message>
        <source>no run information shown</source>
        <translation>実行情報は表示されていません</translation>
    </message>
    <message>
        <source>Read as a %1 result file, as what it holds says; its name says %2.</source>
        <extracomment>%1 and %2: kinds of result files (&quot;current 3DMark&quot;, &quot;3DMark 11&quot;, &quot;no kind&quot;)</extracomment>
        <translation>内容に基づいて結果ファイル (種類: %1) として読み込みました。ファイル名から判断した種類は %2 です。</translation>
    </message>
    <message>
        <source>current 3DMark</source>
        <extracomment>a kind of result file: the newer 3DMark&apos;s</extracomment>
        <translation>現行の 3DMark</translation>
    </message>
    <message>
        <source>exported</source>
        <extracomment>a kind of result file: the results the benchmark&apos;s command line exports as XML</extracomment>
        <translation>エクスポートした結果</translation>
    </message>
    <message>
        <source>no kind</source>
        <extracomment>a file whose name is of no kind of result file</extracomment>
        <translation>不明</translation>
    </message>
    <message>
        <source>Only current 3DMark result files (.3dmark-result) hold monitoring data.</source>
        <translation>モニタリング データを含むのは現行の 3DMark 結果ファイル (.3dmark-result) のみです。</translation>
    </message>
    <message>
        <source>There is not enough memory to read the monitoring data.</source>
        <translation>メモリが不足しているため、モニタリング データを読み込めません。</translation>
    </message>
    <message>
        <source>Monitoring.csv has %1 columns, more than the %2 a run may record; not read.</source>
        <translation>Monitoring.csv の列数 (%1) が 1 回の実行で記録できる上限 (%2) を超えているため、読み込みませんでした。</translation>
    </message>
    <message>
        <source>Monitoring.csv holds more than %1 values; not read.</source>
        <translation>Monitoring.csv の値が %1 個を超えているため、読み込みませんでした。</translation>
    </message>
    <message>
        <source>Monitoring.csv has no time column (BM/RunTimeSeconds:E).</source>
        <translation>Monitoring.csv に時間の列 (BM/RunTimeSeconds:E) がありません。</translation>
    </message>
    <message>
        <source>The file has no monitoring data (Monitoring.csv).</source>
        <translation>このファイルにはモニタリング データ (Monitoring.csv) がありません。</translation>
    </message>
    <message>
        <source>Monitoring.csv is empty.</source>
        <translation>Monitoring.csv は空です。</translation>
    </message>
    <message>
        <source>Monitoring.csv marks %1 tests, more than the %2 a run may have; not read.</source>
        <translation>Monitoring.csv で示されているテスト数 (%1) が 1 回の実行の上限 (%2) を超えているため、読み込みませんでした。</translation>
    </message>
    <message>
        <source>Monitoring.csv holds no samples.</source>
        <translation>Monitoring.csv にサンプルがありません。</translation>
    </message>
    <message>
        <source>Not found at its path since %1.</source>
        <extracomment>why a run of the library is greyed: %1 is the date and time its file was missed</extracomment>
        <translation>%1 以降、元の場所にファイルが見つかりません。</translation>
    </message>
</context>
<context>
    <name>Regressions</name>
    <message>
        <source>%1 against the last %2 runs of this benchmark</source>
        <extracomment>why a run is marked: its score&apos;s difference to the earlier runs&apos;, then how many runs that is</extracomment>
        <translation>このベンチマークの直近 %2 回の実行と比べて %1</translation>
    </message>
    <message>
        <source>%1 against the last %2 runs of this benchmark on this %3</source>
        <extracomment>why a run is marked: its score&apos;s difference, how many runs, then the graphics card</extracomment>
        <translation>この %3 でのこのベンチマークの直近 %2 回の実行と比べて %1</translation>
    </message>
    <message>
        <source>%1 against the last %2 runs of %3</source>
        <extracomment>why a run is marked: its score&apos;s difference, how many runs, then the benchmark</extracomment>
        <translation>%3 の直近 %2 回の実行と比べて %1</translation>
    </message>
    <message>
        <source>%1 against the last %2 runs of %3 on this %4</source>
        <extracomment>why a run is marked: its score&apos;s difference, how many runs, the benchmark, then the card</extracomment>
        <translation>この %4 での %3 の直近 %2 回の実行と比べて %1</translation>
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
        <translation>PDF ファイルを作成できませんでした。</translation>
    </message>
    <message>
        <source>System Information</source>
        <extracomment>the heading of the summary of the computer</extracomment>
        <translation>システム情報</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>the heading of the list of results</extracomment>
        <translation>結果</translation>
    </message>
    <message>
        <source>Monitoring (measured during the run, not the tests&apos; results)</source>
        <translation>モニタリング (実行中の測定値であり、テストの結果ではありません)</translation>
    </message>
    <message>
        <source>Test</source>
        <extracomment>the heading of the column of the tests&apos; names</extracomment>
        <translation>テスト</translation>
    </message>
</context>
<context>
    <name>ShownNames</name>
    <message>
        <source>Graphics score</source>
        <translation>グラフィックス スコア</translation>
    </message>
    <message>
        <source>CPU score</source>
        <translation>CPU スコア</translation>
    </message>
    <message>
        <source>Physics score</source>
        <translation>物理演算スコア</translation>
    </message>
    <message>
        <source>Combined score</source>
        <translation>複合スコア</translation>
    </message>
    <message>
        <source>Storage score</source>
        <translation>ストレージ スコア</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>スコア</translation>
    </message>
    <message>
        <source>Frame rate stability</source>
        <translation>フレームレート安定性</translation>
    </message>
    <message>
        <source>Best loop score</source>
        <translation>最高ループのスコア</translation>
    </message>
    <message>
        <source>Worst loop score</source>
        <translation>最低ループのスコア</translation>
    </message>
    <message>
        <source>Stress test result</source>
        <translation>ストレステストの結果</translation>
    </message>
    <message>
        <source>Loops done</source>
        <translation>完了したループ数</translation>
    </message>
    <message>
        <source>Average frame rate</source>
        <translation>平均フレームレート</translation>
    </message>
    <message>
        <source>Average bandwidth</source>
        <translation>平均帯域幅</translation>
    </message>
    <message>
        <source>Average access time</source>
        <translation>平均アクセス時間</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>フレームレート</translation>
    </message>
    <message>
        <source>Frame rate, loop average</source>
        <translation>フレームレート (ループ平均)</translation>
    </message>
    <message>
        <source>CPU load</source>
        <translation>CPU 負荷</translation>
    </message>
    <message>
        <source>CPU utility</source>
        <translation>CPU 使用率</translation>
    </message>
    <message>
        <source>CPU power (as reported)</source>
        <translation>CPU 電力 (報告値)</translation>
    </message>
    <message>
        <source>CPU clock (average)</source>
        <translation>CPU クロック (平均)</translation>
    </message>
    <message>
        <source>CPU temperature (highest)</source>
        <translation>CPU 温度 (最高)</translation>
    </message>
    <message>
        <source>GPU clock</source>
        <translation>GPU クロック</translation>
    </message>
    <message>
        <source>GPU temperature</source>
        <translation>GPU 温度</translation>
    </message>
    <message>
        <source>GPU load</source>
        <translation>GPU 負荷</translation>
    </message>
    <message>
        <source>Memory clock</source>
        <translation>メモリ クロック</translation>
    </message>
    <message>
        <source>Fan speed</source>
        <translation>ファン速度</translation>
    </message>
    <message>
        <source>Video memory used</source>
        <translation>ビデオメモリ使用量</translation>
    </message>
    <message>
        <source>System memory used</source>
        <translation>システムメモリ使用量</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>アクティブ時間</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>プロセッサ</translation>
    </message>
    <message>
        <source>Stress test</source>
        <translation>ストレステスト</translation>
    </message>
    <message>
        <source>GPU temperature rise</source>
        <translation>GPU 温度上昇</translation>
    </message>
    <message>
        <source>Frame rate, average</source>
        <translation>フレームレート (平均)</translation>
    </message>
    <message>
        <source>Frame rate, minimum</source>
        <translation>フレームレート (最小)</translation>
    </message>
    <message>
        <source>Frame rate, maximum</source>
        <translation>フレームレート (最大)</translation>
    </message>
    <message>
        <source>GPU temperature, average</source>
        <translation>GPU 温度 (平均)</translation>
    </message>
    <message>
        <source>GPU temperature, maximum</source>
        <translation>GPU 温度 (最大)</translation>
    </message>
    <message>
        <source>GPU clock, average</source>
        <translation>GPU クロック (平均)</translation>
    </message>
    <message>
        <source>GPU load, average</source>
        <translation>GPU 負荷 (平均)</translation>
    </message>
    <message>
        <source>CPU temperature, maximum</source>
        <translation>CPU 温度 (最大)</translation>
    </message>
    <message>
        <source>CPU clock, average</source>
        <translation>CPU クロック (平均)</translation>
    </message>
    <message>
        <source>CPU load, average</source>
        <translation>CPU 負荷 (平均)</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>帯域幅</translation>
    </message>
    <message>
        <source>Access time</source>
        <translation>アクセス時間</translation>
    </message>
    <message>
        <source>average</source>
        <extracomment>a column of access times, under &quot;Access time&quot;</extracomment>
        <translation>平均</translation>
    </message>
    <message>
        <source>50th percentile</source>
        <translation>50 パーセンタイル</translation>
    </message>
    <message>
        <source>90th percentile</source>
        <translation>90 パーセンタイル</translation>
    </message>
    <message>
        <source>95th percentile</source>
        <translation>95 パーセンタイル</translation>
    </message>
    <message>
        <source>99th percentile</source>
        <translation>99 パーセンタイル</translation>
    </message>
    <message>
        <source>99.99th percentile</source>
        <translation>99.99 パーセンタイル</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>グラフィックス</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>メモリ</translation>
    </message>
    <message>
        <source>Mainboard and BIOS</source>
        <translation>マザーボードと BIOS</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>オペレーティングシステム</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>the section of the system details about the benchmark&apos;s run</extracomment>
        <translation>実行</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Code name</source>
        <translation>コード名</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>ソケット</translation>
    </message>
    <message>
        <source>Cores and threads</source>
        <translation>コアとスレッド</translation>
    </message>
    <message>
        <source>Highest clock</source>
        <translation>最高クロック</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>カード</translation>
    </message>
    <message>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <source>Made by</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <source>Boost clock</source>
        <translation>ブースト クロック</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>ドライバー</translation>
    </message>
    <message>
        <source>Driver date</source>
        <translation>ドライバーの日付</translation>
    </message>
    <message>
        <source>BIOS</source>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>BIOS date</source>
        <translation>BIOS の日付</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>バス</translation>
    </message>
    <message>
        <source>Resizable BAR</source>
        <translation>Resizable BAR</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計容量</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>チャネル数</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>クロック</translation>
    </message>
    <message>
        <source>Timings</source>
        <translation>タイミング</translation>
    </message>
    <message>
        <source>CAS latency</source>
        <translation>CAS レイテンシ</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Chipset</source>
        <translation>チップセット</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>ビルド</translation>
    </message>
    <message>
        <source>Service pack</source>
        <translation>Service Pack</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>アーキテクチャ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>開始日時</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>終了日時</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>所要時間</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>ベンチマーク</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>エディション</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>テスト一覧</translation>
    </message>
    <message>
        <source>Run date</source>
        <translation>実行日</translation>
    </message>
    <message>
        <source>Graphics driver</source>
        <translation>グラフィックス ドライバー</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>カスタム設定</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Graphics API</source>
        <translation>グラフィックス API</translation>
    </message>
    <message>
        <source>V-sync</source>
        <translation>V-sync</translation>
    </message>
    <message>
        <source>Window</source>
        <extracomment>the run setting: windowed, full screen or borderless</extracomment>
        <translation>ウィンドウ モード</translation>
    </message>
    <message>
        <source>Loops</source>
        <translation>ループ数</translation>
    </message>
    <message>
        <source>Graphics cards</source>
        <translation>グラフィックスカード数</translation>
    </message>
    <message>
        <source>Display on the tested card</source>
        <translation>テスト対象カードへのディスプレイ接続</translation>
    </message>
    <message>
        <source>Failed</source>
        <extracomment>the run setting naming the tests that failed</extracomment>
        <translation>失敗したテスト</translation>
    </message>
    <message>
        <source>Validity</source>
        <extracomment>whether the run counts for the online ranking</extracomment>
        <translation>有効性</translation>
    </message>
    <message>
        <source>%1 - loop %2</source>
        <extracomment>a group of results: the benchmark&apos;s name, then the loop&apos;s number</extracomment>
        <translation>%1 - ループ %2</translation>
    </message>
    <message>
        <source>%1 score</source>
        <extracomment>a result of CPU Profile: the test (&quot;Max threads&quot;, &quot;8 threads&quot;), then &quot;score&quot;</extracomment>
        <translation>%1 スコア</translation>
    </message>
    <message>
        <source>%1 time</source>
        <extracomment>a result of CPU Profile: the test (&quot;Max threads&quot;, &quot;8 threads&quot;), then &quot;time&quot;</extracomment>
        <translation>%1 時間</translation>
    </message>
    <message>
        <source>%1 bandwidth</source>
        <extracomment>a result of the Storage benchmark: the trace (&quot;Overwatch load&quot;), then &quot;bandwidth&quot;</extracomment>
        <translation>%1 帯域幅</translation>
    </message>
    <message>
        <source>%1 average access time</source>
        <extracomment>a result of the Storage benchmark: the trace (&quot;Overwatch load&quot;), then &quot;average access time&quot;</extracomment>
        <translation>%1 平均アクセス時間</translation>
    </message>
    <message>
        <source>Monitoring: %1</source>
        <extracomment>a group of the compare window: what monitoring measured in a test or a loop (&quot;Graphics test 1&quot;, &quot;Loop 3&quot;)</extracomment>
        <translation>モニタリング: %1</translation>
    </message>
    <message>
        <source>Core %1 clock</source>
        <extracomment>a monitoring series: the processor core&apos;s number</extracomment>
        <translation>コア %1 クロック</translation>
    </message>
    <message>
        <source>Core %1 temperature</source>
        <extracomment>a monitoring series: the processor core&apos;s number</extracomment>
        <translation>コア %1 温度</translation>
    </message>
    <message>
        <source>%1 temperature</source>
        <extracomment>a monitoring series of a drive: the sensor&apos;s name as the file gives it, then &quot;temperature&quot;</extracomment>
        <translation>%1 温度</translation>
    </message>
    <message>
        <source>Graphics card %1</source>
        <extracomment>a graphics card the file does not name: its number</extracomment>
        <translation>グラフィックスカード %1</translation>
    </message>
    <message>
        <source>Drive %1</source>
        <translation>ドライブ %1</translation>
    </message>
    <message>
        <source>Loop %1</source>
        <extracomment>one loop of a stress test, as a part of the monitoring</extracomment>
        <translation>ループ %1</translation>
    </message>
    <message>
        <source>Best loop score (loop %1)</source>
        <translation>最高ループのスコア (ループ %1)</translation>
    </message>
    <message>
        <source>Worst loop score (loop %1)</source>
        <translation>最低ループのスコア (ループ %1)</translation>
    </message>
    <message>
        <source>Best loop (loop %1), measured frame rate</source>
        <translation>最高ループ (ループ %1) の実測フレームレート</translation>
    </message>
    <message>
        <source>Worst loop (loop %1), measured frame rate</source>
        <translation>最低ループ (ループ %1) の実測フレームレート</translation>
    </message>
    <message>
        <source>Card %1</source>
        <extracomment>one of several graphics cards of the system details</extracomment>
        <translation>カード %1</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <extracomment>a line of the system details about one of several graphics cards: its number, then the line (&quot;Driver&quot;)</extracomment>
        <translation>カード %1: %2</translation>
    </message>
    <message>
        <source>Module %1</source>
        <extracomment>a memory module of the system details</extracomment>
        <translation>メモリ モジュール %1</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>ディスプレイ %1</translation>
    </message>
    <message numerus="yes">
        <source>Highest clock, %n thread(s)</source>
        <extracomment>the processor&apos;s highest clock with this many threads busy</extracomment>
        <translation>
            <numerusform>最高クロック (%n スレッド)</numerusform>
        </translation>
    </message>
    <message>
        <source>Threads, %1</source>
        <extracomment>the number of threads a test of the run used: the test&apos;s name</extracomment>
        <translation>スレッド数 (%1)</translation>
    </message>
</context>
<context>
    <name>ShownValues</name>
    <message>
        <source>Passed</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>フルスクリーン</translation>
    </message>
    <message>
        <source>Borderless</source>
        <translation>ボーダーレス</translation>
    </message>
    <message>
        <source>until stopped</source>
        <extracomment>the number of loops of a stress test run until the user stopped it</extracomment>
        <translation>停止するまで</translation>
    </message>
    <message>
        <source>scores are not comparable with default runs</source>
        <translation>既定の設定での実行とはスコアを比較できません</translation>
    </message>
    <message>
        <source>not recorded in the file</source>
        <translation>ファイルに記録されていません</translation>
    </message>
    <message>
        <source>The run</source>
        <extracomment>a failed test of the run, when the run as a whole failed</extracomment>
        <translation>実行全体</translation>
    </message>
    <message>
        <source>Failed (code %1)</source>
        <extracomment>a test that failed with an error code</extracomment>
        <translation>失敗 (コード %1)</translation>
    </message>
    <message>
        <source>%1, pass %2: code %3</source>
        <extracomment>a failed test: its name, the loop it failed in, the error code</extracomment>
        <translation>%1、ループ %2: コード %3</translation>
    </message>
    <message>
        <source>%1: code %2</source>
        <extracomment>a failed test: its name, then the error code</extracomment>
        <translation>%1: コード %2</translation>
    </message>
    <message numerus="yes">
        <source>%n core(s), %1</source>
        <extracomment>the processor&apos;s cores and threads, &quot;8 cores, 16 threads&quot;: the cores</extracomment>
        <translation>
            <numerusform>%n コア、%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n core(s)</source>
        <translation>
            <numerusform>%n コア</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thread(s)</source>
        <translation>
            <numerusform>%n スレッド</numerusform>
        </translation>
    </message>
    <message>
        <source>scale %1 %</source>
        <extracomment>a display&apos;s scale in percent</extracomment>
        <translation>拡大率 %1 %</translation>
    </message>
    <message>
        <source>%1 (now at %2)</source>
        <extracomment>a bus as the card can use it, then as it ran when it was read (&quot;PCIe 4.0 x8&quot;)</extracomment>
        <translation>%1 (現在 %2)</translation>
    </message>
</context>
<context>
    <name>StartUpChecks</name>
    <message>
        <source>Required file is missing or currupted : %1</source>
        <extracomment>%1 is the file name of a library the program needs</extracomment>
        <translation>必要なファイルが見つからないか、破損しています: %1</translation>
    </message>
</context>
<context>
    <name>VirtualKeys</name>
    <message>
        <source>Backspace</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>BackSpace</translation>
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
        <translation>スペース</translation>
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
        <translation>←</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>↑</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>→</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>a keyboard key, as a menu&apos;s shortcut names it</extracomment>
        <translation>↓</translation>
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
        <translation>テンキー %1</translation>
    </message>
    <message>
        <source>Num *</source>
        <extracomment>a key of the numeric keypad</extracomment>
        <translation>テンキー *</translation>
    </message>
    <message>
        <source>Num +</source>
        <extracomment>a key of the numeric keypad</extracomment>
        <translation>テンキー +</translation>
    </message>
    <message>
        <source>Num -</source>
        <extracomment>a key of the numeric keypad</extracomment>
        <translation>テンキー -</translation>
    </message>
    <message>
        <source>Num Del</source>
        <extracomment>a key of the numeric keypad</extracomment>
        <translation>テンキー Del</translation>
    </message>
    <message>
        <source>Num /</source>
        <extracomment>a key of the numeric keypad</extracomment>
        <translation>テンキー /</translation>
    </message>
    <message>
        <source>Key %1</source>
        <extracomment>a key without a name; %1 is its code</extracomment>
        <translation>キー %1</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <extracomment>the title of the About box</extracomment>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Author :</source>
        <translation>作者:</translation>
    </message>
    <message>
        <source>Website :</source>
        <translation>Web サイト:</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>%1 にアクセス</translation>
    </message>
    <message>
        <source>E-mail :</source>
        <translation>電子メール:</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>フィードバックの送信</translation>
    </message>
    <message>
        <source>License :</source>
        <translation>ライセンス:</translation>
    </message>
    <message>
        <source>GNU GPL 3 or later</source>
        <extracomment>the program&apos;s licence: the GNU General Public License, version 3 or any later version</extracomment>
        <translation>GNU GPL 3 以降</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>使用許諾契約</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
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
            <numerusform>%n 回の実行の平均
最小 %1
最大 %2
範囲 %3 (%4 %)</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare - %1</source>
        <translation>比較 - %1</translation>
    </message>
    <message>
        <source>Sets by folder</source>
        <translation>フォルダーごとのセット</translation>
    </message>
    <message>
        <source>One column a folder: the mean of its runs</source>
        <translation>フォルダーごとに 1 列: その実行の平均</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy the selected cells as tab-separated text (Ctrl+C)</source>
        <translation>選択したセルをタブ区切りテキストとしてコピー (Ctrl+C)</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>エクスポート…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>The comparison could not be written to %1: %2</source>
        <translation>比較結果を %1 に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>Add &amp;Files…</source>
        <translation>ファイルの追加(&amp;F)…</translation>
    </message>
    <message>
        <source>Add result files, each a column of its own</source>
        <translation>結果ファイルを追加 (ファイルごとに 1 列)</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>ファイルの追加</translation>
    </message>
    <message>
        <source>Add F&amp;older…</source>
        <translation>フォルダーの追加(&amp;O)…</translation>
    </message>
    <message>
        <source>Add every result file under a folder, as one set</source>
        <translation>フォルダー内のすべての結果ファイルを 1 つのセットとして追加</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>フォルダーの追加</translation>
    </message>
    <message>
        <source>No result files were found in %1.</source>
        <translation>%1 に結果ファイルが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Make Baseline</source>
        <translation>基準にする</translation>
    </message>
    <message>
        <source>Add to Set…</source>
        <translation>セットに追加…</translation>
    </message>
    <message>
        <source>Add to Set</source>
        <translation>セットに追加</translation>
    </message>
    <message>
        <source>The set&apos;s name (a new name makes a new set):</source>
        <translation>セットの名前 (新しい名前で新しいセットを作成):</translation>
    </message>
    <message>
        <source>Take Out of the Set</source>
        <translation>セットから外す</translation>
    </message>
    <message numerus="yes">
        <source>Compare %n runs - %1</source>
        <translation>
            <numerusform>%n 回の実行を比較 - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not compared:
%1</source>
        <extracomment>above the files that could not be read, one a line</extracomment>
        <translation>比較できませんでした:
%1</translation>
    </message>
    <message>
        <source>The baseline</source>
        <translation>基準</translation>
    </message>
    <message>
        <source>Click to make it the baseline</source>
        <translation>クリックして基準にする</translation>
    </message>
    <message numerus="yes">
        <source>(%n runs)</source>
        <extracomment>under a column&apos;s title: the runs of a set</extracomment>
        <translation>
            <numerusform>(%n 回の実行)</numerusform>
        </translation>
    </message>
    <message>
        <source>baseline</source>
        <extracomment>under a column&apos;s title: the others are measured against this column</extracomment>
        <translation>基準</translation>
    </message>
</context>
<context>
    <name>frmLibrary</name>
    <message>
        <source>Library - %1</source>
        <translation>ライブラリ - %1</translation>
    </message>
    <message>
        <source>&amp;Add Folder…</source>
        <translation>フォルダーの追加(&amp;A)…</translation>
    </message>
    <message>
        <source>Every result file under a folder joins the library, and new ones as they come</source>
        <translation>フォルダー内のすべての結果ファイルが、今後追加されるものも含めてライブラリに加わります</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>フォルダーの追加</translation>
    </message>
    <message>
        <source>&amp;Rescan</source>
        <translation>再スキャン(&amp;R)</translation>
    </message>
    <message>
        <source>Read what is new or changed in the library&apos;s folders</source>
        <translation>ライブラリのフォルダーで新規または変更されたファイルを読み込みます</translation>
    </message>
    <message>
        <source>Search: words, gpu:4070, driver:561, score:&gt;12000, after:2025-01-01</source>
        <extracomment>keep gpu:, driver:, score: and after: as they are: the search knows its fields by these names</extracomment>
        <translation>検索: 語句、gpu:4070、driver:561、score:&gt;12000、after:2025-01-01</translation>
    </message>
    <message>
        <source>E&amp;xport…</source>
        <translation>エクスポート(&amp;X)…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>The runs could not be written to %1: %2</source>
        <translation>実行の一覧を %1 に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>&amp;Group by benchmark</source>
        <translation>ベンチマークごとにグループ化(&amp;G)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Trend of</source>
        <extracomment>before the list of values to chart: the score, or any value of the benchmark&apos;s runs</extracomment>
        <translation>推移:</translation>
    </message>
    <message numerus="yes">
        <source>Library (%n runs) - %1</source>
        <translation>
            <numerusform>ライブラリ (%n 回の実行) - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No runs yet: Add Folder… to begin.</source>
        <extracomment>&quot;Add Folder…&quot; is the button of that name</extracomment>
        <translation>まだ実行がありません: [フォルダーの追加…] から始めてください。</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>the value charted when the benchmark names its score none</extracomment>
        <translation>スコア</translation>
    </message>
    <message>
        <source>All runs</source>
        <extracomment>the line through every run of the chart</extracomment>
        <translation>すべての実行</translation>
    </message>
    <message>
        <source>Fell behind</source>
        <extracomment>the rings around the runs that scored well below the ones before</extracomment>
        <translation>スコア低下</translation>
    </message>
    <message>
        <source>(no card named)</source>
        <translation>(グラフィックスカード名なし)</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>比較(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <extracomment>a verb: open the run&apos;s file in the main window</extracomment>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>Show &amp;Monitoring</source>
        <translation>モニタリングを表示(&amp;M)</translation>
    </message>
    <message>
        <source>Open Containing &amp;Folder</source>
        <translation>ファイルのあるフォルダーを開く(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Remove from Library</source>
        <translation>ライブラリから削除(&amp;R)</translation>
    </message>
    <message>
        <source>The runs could not be taken out of the library: %1</source>
        <translation>実行をライブラリから削除できませんでした: %1</translation>
    </message>
    <message>
        <source>The folder could not be added to the library: %1</source>
        <translation>フォルダーをライブラリに追加できませんでした: %1</translation>
    </message>
    <message>
        <source>Reading the folders…</source>
        <translation>フォルダーを読み込んでいます…</translation>
    </message>
    <message>
        <source>%1: the folder cannot be read.</source>
        <translation>%1: フォルダーを読み込めません。</translation>
    </message>
    <message>
        <source>The library could not be written: %1</source>
        <translation>ライブラリに書き込めませんでした: %1</translation>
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
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
</context>
<context>
    <name>frmMonitoring</name>
    <message>
        <source>Monitoring - %1</source>
        <translation>モニタリング - %1</translation>
    </message>
    <message>
        <source>Series</source>
        <extracomment>the header of the list of measured series (temperatures, clocks, frame rate)</extracomment>
        <translation>系列</translation>
    </message>
    <message>
        <source>Measured during the run: these are not the tests&apos; results.</source>
        <translation>実行中の測定値: テストの結果ではありません。</translation>
    </message>
    <message>
        <source>Save as &amp;PNG…</source>
        <translation>PNG として保存(&amp;P)…</translation>
    </message>
    <message>
        <source>Save as S&amp;VG…</source>
        <translation>SVG として保存(&amp;V)…</translation>
    </message>
    <message>
        <source>&amp;Whole Run</source>
        <extracomment>shows the charts over the whole run again, after a zoom</extracomment>
        <translation>実行全体(&amp;W)</translation>
    </message>
    <message>
        <source>%1 - Monitoring - %2</source>
        <extracomment>%1 is the result file&apos;s name, %2 the program&apos;s</extracomment>
        <translation>%1 - モニタリング - %2</translation>
    </message>
    <message>
        <source>The file has no monitoring series to chart.</source>
        <translation>このファイルにはグラフにできるモニタリング系列がありません。</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <extracomment>the group of the series the benchmark records itself, beside the processor, cards and drives</extracomment>
        <translation>ベンチマーク</translation>
    </message>
    <message>
        <source>Test</source>
        <extracomment>a column of the statistics: the test of the run the line is for</extracomment>
        <translation>テスト</translation>
    </message>
    <message>
        <source>Trace</source>
        <extracomment>a column of the storage results: the recorded disk workload the line is for</extracomment>
        <translation>トレース</translation>
    </message>
    <message>
        <source>Save Charts</source>
        <translation>グラフの保存</translation>
    </message>
    <message>
        <source>The charts could not be written to %1.</source>
        <translation>グラフを %1 に書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Associate all result files with %1</source>
        <translation>すべての結果ファイルを %1 に関連付ける</translation>
    </message>
    <message>
        <source>Open *.3dr, *.pcr, *.3dmark-result and *.3dmark-11-result files with %1 from the desktop</source>
        <translation>デスクトップから *.3dr、*.pcr、*.3dmark-result、*.3dmark-11-result ファイルを %1 で開きます</translation>
    </message>
    <message>
        <source>Add every file opened to the library</source>
        <translation>開いたファイルをすべてライブラリに追加する</translation>
    </message>
    <message>
        <source>Files opened here join the library&apos;s list of runs (View &gt; Library)</source>
        <translation>ここで開いたファイルはライブラリの実行一覧に加わります (表示 &gt; ライブラリ)</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>言語(&amp;L):</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>the language of the windows: the desktop&apos;s own</extracomment>
        <translation>システムの既定</translation>
    </message>
    <message>
        <source>Takes effect when %1 starts again.</source>
        <translation>%1 を再起動すると有効になります。</translation>
    </message>
    <message>
        <source>Every window&apos;s texts are made in the language once, when the program starts.</source>
        <translation>各ウィンドウの文字列は、プログラムの起動時に一度だけその言語で作成されます。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>frmSystemDetails</name>
    <message>
        <source>System Details - %1</source>
        <translation>システムの詳細 - %1</translation>
    </message>
    <message>
        <source>Find a line</source>
        <translation>行を検索</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>すべてコピー</translation>
    </message>
    <message>
        <source>Copy every line as plain text</source>
        <translation>すべての行をプレーン テキストとしてコピー</translation>
    </message>
    <message>
        <source>Item</source>
        <extracomment>a column of the system details: what a line names</extracomment>
        <translation>項目</translation>
    </message>
    <message>
        <source>Value</source>
        <extracomment>a column of the system details: a line&apos;s value</extracomment>
        <translation>値</translation>
    </message>
    <message>
        <source>%1 - System Details - %2</source>
        <translation>%1 - システムの詳細 - %2</translation>
    </message>
</context>
<context>
    <name>mAppCommandBar</name>
    <message>
        <source> &amp;File </source>
        <extracomment>a menu of the menu bar; the spaces around it are its margins</extracomment>
        <translation> ファイル(&amp;F) </translation>
    </message>
    <message>
        <source> &amp;Tools </source>
        <extracomment>a menu of the menu bar; the spaces around it are its margins</extracomment>
        <translation> ツール(&amp;T) </translation>
    </message>
    <message>
        <source> &amp;View </source>
        <extracomment>a menu of the menu bar; the spaces around it are its margins</extracomment>
        <translation> 表示(&amp;V) </translation>
    </message>
    <message>
        <source> &amp;Help </source>
        <extracomment>a menu of the menu bar; the spaces around it are its margins</extracomment>
        <translation> ヘルプ(&amp;H) </translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>開く(&amp;O)…</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>a verb: open a result file</extracomment>
        <translation>開く</translation>
    </message>
    <message>
        <source>Open in &amp;New Window…</source>
        <translation>新しいウィンドウで開く(&amp;N)…</translation>
    </message>
    <message>
        <source>Open in New Window</source>
        <translation>新しいウィンドウで開く</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>a verb: close the result file shown</extracomment>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>a verb: close the result file shown</extracomment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>名前を付けて保存(&amp;A)…</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>エクスポート(&amp;E)…</translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>a verb: export the result file shown</extracomment>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>印刷(&amp;P)…</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>a verb: print the result file shown</extracomment>
        <translation>印刷</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>%1 を終了</translation>
    </message>
    <message>
        <source>C&amp;lear Recent Files</source>
        <translation>最近使ったファイルの一覧をクリア(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Options…</source>
        <translation>オプション(&amp;O)…</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>&amp;Monitoring</source>
        <extracomment>the window of what was measured during a run</extracomment>
        <translation>モニタリング(&amp;M)</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <extracomment>the window of what was measured during a run</extracomment>
        <translation>モニタリング</translation>
    </message>
    <message>
        <source>Co&amp;mpare…</source>
        <translation>比較(&amp;M)…</translation>
    </message>
    <message>
        <source>Compare</source>
        <extracomment>a verb: show runs side by side</extracomment>
        <translation>比較</translation>
    </message>
    <message>
        <source>System &amp;Details</source>
        <translation>システムの詳細(&amp;D)</translation>
    </message>
    <message>
        <source>System Details</source>
        <translation>システムの詳細</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>ライブラリ(&amp;L)</translation>
    </message>
    <message>
        <source>Library: every run of your folders</source>
        <translation>ライブラリ: フォルダー内のすべての実行</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>the help&apos;s table of contents</extracomment>
        <translation>目次(&amp;C)</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>ヘルプの目次</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <extracomment>a verb: search the help</extracomment>
        <translation>検索(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Online Help…</source>
        <translation>オンライン ヘルプ(&amp;O)…</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>オンライン ヘルプ</translation>
    </message>
    <message>
        <source>Support and &amp;Questions</source>
        <translation>サポートとご質問(&amp;Q)</translation>
    </message>
    <message>
        <source>Send &amp;Feedback…</source>
        <translation>フィードバックの送信(&amp;F)…</translation>
    </message>
    <message>
        <source>&amp;License Agreement</source>
        <translation>使用許諾契約(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Registration…</source>
        <translation>登録(&amp;R)…</translation>
    </message>
    <message>
        <source>Do&amp;nate…</source>
        <translation>寄付(&amp;N)…</translation>
    </message>
    <message>
        <source>Ac&amp;knowladgements</source>
        <translation>謝辞(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>%1 のバージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>the menu bar&apos;s name, in the list its overflow button shows</extracomment>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>%1: only current 3DMark result files (.3dmark-result) hold monitoring data</source>
        <translation>%1: モニタリング データを含むのは現行の 3DMark 結果ファイル (.3dmark-result) のみです</translation>
    </message>
</context>
<context>
    <name>mAppCommon</name>
    <message>
        <source>Ready</source>
        <extracomment>the status bar when no file is open</extracomment>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>All Supported Files (*.3dr;*.pcr;*.3dmark-result;*.3dmark-11-result)</source>
        <extracomment>a choice of the Open dialog; keep the patterns in brackets as they are, with no full stop before them</extracomment>
        <translation>サポートされているすべてのファイル (*.3dr;*.pcr;*.3dmark-result;*.3dmark-11-result)</translation>
    </message>
    <message>
        <source>3DMark Result Files (*.3dr)</source>
        <extracomment>a choice of the Open dialog; keep the patterns in brackets as they are, with no full stop before them</extracomment>
        <translation>3DMark 結果ファイル (*.3dr)</translation>
    </message>
    <message>
        <source>PCMark Result Files (*.pcr)</source>
        <extracomment>a choice of the Open dialog; keep the patterns in brackets as they are, with no full stop before them</extracomment>
        <translation>PCMark 結果ファイル (*.pcr)</translation>
    </message>
    <message>
        <source>3DMark Result Files (*.3dmark-result;*.3dmark-11-result)</source>
        <extracomment>a choice of the Open dialog; keep the patterns in brackets as they are, with no full stop before them</extracomment>
        <translation>3DMark 結果ファイル (*.3dmark-result;*.3dmark-11-result)</translation>
    </message>
    <message>
        <source>Exported results (*.xml)</source>
        <extracomment>a choice of the Open dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>エクスポートした結果 (*.xml)</translation>
    </message>
    <message>
        <source>All files</source>
        <extracomment>a choice of the Open dialog: files of any name</extracomment>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>the title of the dialog that opens a result file</extracomment>
        <translation>開く</translation>
    </message>
</context>
<context>
    <name>mAppReadMark</name>
    <message>
        <source>Unable to open %1</source>
        <extracomment>the headline of a message; %1 is the file&apos;s name</extracomment>
        <translation>%1 を開けません</translation>
    </message>
    <message>
        <source>Processing ..</source>
        <extracomment>the status bar while a file is read</extracomment>
        <translation>処理中..</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>the window&apos;s caption: the file&apos;s name, then the program&apos;s name</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Ready</source>
        <extracomment>the status bar when no file is being read</extracomment>
        <translation>準備完了</translation>
    </message>
</context>
<context>
    <name>mAppSupport</name>
    <message>
        <source>Thank you in advance for your support! <byte value="xd"/>
<byte value="xd"/>
Click OK to continue ..</source>
        <translation>ご支援にあらかじめ感謝いたします! <byte value="xd"/>
<byte value="xd"/>
[OK] をクリックして続行してください..</translation>
    </message>
    <message>
        <source>Thank you .. but you don&apos;t have to!<byte value="xd"/>
<byte value="xd"/>
%1 is freeware. Feel free to use and give this program to anyone you know.<byte value="xd"/>
Your donation or feedback would be greatly appreciated. Enjoy...</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation>ありがとうございます.. でも、その必要はありません!<byte value="xd"/>
<byte value="xd"/>
%1 はフリーウェアです。自由に使用し、知り合いの誰にでも配ってください。<byte value="xd"/>
寄付やフィードバックをいただけると大変うれしく思います。お楽しみください...</translation>
    </message>
</context>
<context>
    <name>mAppWriteMark</name>
    <message>
        <source>Saved as %1; no program is set up to show it.</source>
        <translation>%1 として保存しました。表示するプログラムが設定されていません。</translation>
    </message>
    <message>
        <source>Saved as %1.

No program is set up to show it.</source>
        <translation>%1 として保存しました。

表示するプログラムが設定されていません。</translation>
    </message>
    <message>
        <source>System Information</source>
        <extracomment>the heading of the report&apos;s summary of the computer</extracomment>
        <translation>システム情報</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>the heading of the report&apos;s list of results</extracomment>
        <translation>結果</translation>
    </message>
    <message>
        <source>Generated by %1 %2 on %3</source>
        <extracomment>the report&apos;s last line: the program&apos;s name, its version, then the date and time</extracomment>
        <translation>%1 %2 により %3 に作成</translation>
    </message>
    <message>
        <source>Text Documents (*.txt)</source>
        <extracomment>a choice of the Export dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>テキスト文書 (*.txt)</translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>the title of the dialog that exports the result</extracomment>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>%1 is the result file shown; the report is not written over it.</source>
        <translation>%1 は表示中の結果ファイルです。レポートで上書きすることはできません。</translation>
    </message>
    <message>
        <source>The report could not be written to %1: %2</source>
        <translation>レポートを %1 に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>3DMark Result Files (*.3dr)</source>
        <extracomment>the file type of the Save As dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>3DMark 結果ファイル (*.3dr)</translation>
    </message>
    <message>
        <source>PCMark Result Files (*.pcr)</source>
        <extracomment>the file type of the Save As dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>PCMark 結果ファイル (*.pcr)</translation>
    </message>
    <message>
        <source>3DMark Result Files (*.3dmark-result)</source>
        <extracomment>the file type of the Save As dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>3DMark 結果ファイル (*.3dmark-result)</translation>
    </message>
    <message>
        <source>3DMark 11 Result Files (*.3dmark-11-result)</source>
        <extracomment>the file type of the Save As dialog; keep the pattern in brackets as it is, with no full stop before it</extracomment>
        <translation>3DMark 11 結果ファイル (*.3dmark-11-result)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
</context>
<context>
    <name>mErrorAPI</name>
    <message>
        <source>Unknown error.</source>
        <translation>不明なエラーです。</translation>
    </message>
</context>
<context>
    <name>mFileAssociate</name>
    <message>
        <source>Unable to create association: %1</source>
        <translation>関連付けを作成できません: %1</translation>
    </message>
    <message>
        <source>Unable to remove association: %1</source>
        <translation>関連付けを削除できません: %1</translation>
    </message>
    <message>
        <source>Unable to create association: %1<byte value="xd"/>
Try to run %2 as administrator.</source>
        <extracomment>%1 is the system&apos;s reason, which ends with a line break; %2 is the program&apos;s name</extracomment>
        <translation>関連付けを作成できません: %1<byte value="xd"/>
%2 を管理者として実行してみてください。</translation>
    </message>
    <message>
        <source>Unable to remove association: %1<byte value="xd"/>
Try to run %2 as administrator.</source>
        <extracomment>%1 is the system&apos;s reason, which ends with a line break; %2 is the program&apos;s name</extracomment>
        <translation>関連付けを削除できません: %1<byte value="xd"/>
%2 を管理者として実行してみてください。</translation>
    </message>
    <message>
        <source>Nothing was changed: the request for administrator rights was cancelled.</source>
        <translation>何も変更されていません: 管理者権限の要求がキャンセルされました。</translation>
    </message>
    <message>
        <source>Nothing was changed: administrator rights were not given.</source>
        <translation>何も変更されていません: 管理者権限が与えられませんでした。</translation>
    </message>
    <message>
        <source>The run with administrator rights failed (exit status %1).</source>
        <translation>管理者権限での実行に失敗しました (終了ステータス %1)。</translation>
    </message>
    <message>
        <source>3DMark result file</source>
        <translation>3DMark 結果ファイル</translation>
    </message>
    <message>
        <source>PCMark result file</source>
        <translation>PCMark 結果ファイル</translation>
    </message>
    <message>
        <source>3DMark result file (current versions)</source>
        <translation>3DMark 結果ファイル (現行バージョン)</translation>
    </message>
    <message>
        <source>3DMark 11 result file</source>
        <translation>3DMark 11 結果ファイル</translation>
    </message>
</context>
<context>
    <name>mHTMLHelp</name>
    <message>
        <source>Unable to initialize the help system.<byte value="xd"/>
<byte value="xd"/>
To display HTML Help, your computer must have both HTML Help components and Microsoft Internet Explorer layout engine components installed.</source>
        <translation>ヘルプ システムを初期化できません。<byte value="xd"/>
<byte value="xd"/>
HTML ヘルプを表示するには、HTML ヘルプ コンポーネントと Microsoft Internet Explorer のレイアウト エンジン コンポーネントの両方がコンピューターにインストールされている必要があります。</translation>
    </message>
</context>
<context>
    <name>mShellObj</name>
    <message>
        <source>No program is set up to open %1.</source>
        <translation>%1 を開くプログラムが設定されていません。</translation>
    </message>
    <message>
        <source>This needs administrator rights, and pkexec, the program that asks for them, is not installed.</source>
        <translation>この操作には管理者権限が必要ですが、権限を要求するプログラム pkexec がインストールされていません。</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2</source>
        <translation>%1 をコピーできません: %2</translation>
    </message>
    <message>
        <source>%1 is the file itself; a file cannot be copied onto itself.</source>
        <translation>%1 は元のファイルそのものです。ファイルをそれ自体にコピーすることはできません。</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 は既に存在します。<byte value="xd"/>
置き換えますか?</translation>
    </message>
    <message>
        <source>Copying ...</source>
        <extracomment>the title of the progress of a file&apos;s copy</extracomment>
        <translation>コピー中 ...</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2: %3</source>
        <translation>%1 を %2 にコピーできません: %3</translation>
    </message>
</context>
<context>
    <name>mSystemFolder</name>
    <message>
        <source>The temporary folder %1 cannot be used: %2.</source>
        <extracomment>%2 is the system&apos;s reason</extracomment>
        <translation>一時フォルダー %1 を使用できません: %2。</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used: it is not a folder.</source>
        <translation>一時フォルダー %1 を使用できません: フォルダーではありません。</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used: it belongs to another user.</source>
        <translation>一時フォルダー %1 を使用できません: 別のユーザーが所有しています。</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used: others may use it too.</source>
        <translation>一時フォルダー %1 を使用できません: 他のユーザーも使用できる状態です。</translation>
    </message>
</context>
</TS>
