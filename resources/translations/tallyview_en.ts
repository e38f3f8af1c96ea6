<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>HelpViewer</name>
    <message>
        <source>%1 Help</source>
        <extracomment>the window title: the program&apos;s name, then &quot;Help&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>a tab of the help window: the table of contents</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the keyword to find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <extracomment>a tab of the help window: the keywords of the help file, A to Z</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the words to search for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>a tab of the help window: a search of the pages&apos; words (a noun)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; cannot be opened.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No topics found.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryModel</name>
    <message>
        <source>Date</source>
        <extracomment>a column of the runs table: when the run was made</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benchmark</source>
        <extracomment>a column of the runs table: the benchmark that was run</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <extracomment>a column of the runs table: the benchmark&apos;s settings (Performance, Extreme)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>a column of the runs table: the run&apos;s score</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphics card</source>
        <extracomment>a column of the runs table: the graphics card</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver</source>
        <extracomment>a column of the runs table: the graphics driver&apos;s version</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processor</source>
        <extracomment>a column of the runs table: the processor</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory</source>
        <extracomment>a column of the runs table: the computer&apos;s memory</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating system</source>
        <extracomment>a column of the runs table: the operating system</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>a column of the runs table: the result file&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <extracomment>a column of the runs table: the folder the result file is in</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no benchmark)</source>
        <extracomment>the group of the runs whose file names no benchmark</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 — %Ln runs</source>
        <extracomment>a group&apos;s row: the benchmark, then how many runs it holds</extracomment>
        <translation>
            <numerusform>%1 — %Ln run</numerusform>
            <numerusform>%1 — %Ln runs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <extracomment>the title of the About box</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GNU GPL 3 or later</source>
        <extracomment>the program&apos;s licence: the GNU General Public License, version 3 or any later version</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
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
            <numerusform>Mean of %n run
Minimum %1
Maximum %2
Spread %3 (%4 %)</numerusform>
            <numerusform>Mean of %n runs
Minimum %1
Maximum %2
Spread %3 (%4 %)</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets by folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One column a folder: the mean of its runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the selected cells as tab-separated text (Ctrl+C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The comparison could not be written to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Files…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add result files, each a column of its own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add F&amp;older…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add every result file under a folder, as one set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No result files were found in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Baseline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Set…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The set&apos;s name (a new name makes a new set):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take Out of the Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Compare %n runs - %1</source>
        <translation>
            <numerusform>Compare %n run - %1</numerusform>
            <numerusform>Compare %n runs - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not compared:
%1</source>
        <extracomment>above the files that could not be read, one a line</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The baseline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to make it the baseline</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>(%n runs)</source>
        <extracomment>under a column&apos;s title: the runs of a set</extracomment>
        <translation>
            <numerusform>(%n run)</numerusform>
            <numerusform>(%n runs)</numerusform>
        </translation>
    </message>
    <message>
        <source>baseline</source>
        <extracomment>under a column&apos;s title: the others are measured against this column</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmLibrary</name>
    <message>
        <source>Library - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every result file under a folder joins the library, and new ones as they come</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rescan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read what is new or changed in the library&apos;s folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search: words, gpu:4070, driver:561, score:&gt;12000, after:2025-01-01</source>
        <extracomment>keep gpu:, driver:, score: and after: as they are: the search knows its fields by these names</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The runs could not be written to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Group by benchmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trend of</source>
        <extracomment>before the list of values to chart: the score, or any value of the benchmark&apos;s runs</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Library (%n runs) - %1</source>
        <translation>
            <numerusform>Library (%n run) - %1</numerusform>
            <numerusform>Library (%n runs) - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No runs yet: Add Folder… to begin.</source>
        <extracomment>&quot;Add Folder…&quot; is the button of that name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>the value charted when the benchmark names its score none</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All runs</source>
        <extracomment>the line through every run of the chart</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fell behind</source>
        <extracomment>the rings around the runs that scored well below the ones before</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no card named)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <extracomment>a verb: open the run&apos;s file in the main window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Containing &amp;Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove from Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The runs could not be taken out of the library: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder could not be added to the library: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the folders…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the folder cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The library could not be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>%1 :</source>
        <extracomment>a caption of the system summary, &quot;Processor :&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMonitoring</name>
    <message>
        <source>Monitoring - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series</source>
        <extracomment>the header of the list of measured series (temperatures, clocks, frame rate)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured during the run: these are not the tests&apos; results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as &amp;PNG…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as S&amp;VG…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Whole Run</source>
        <extracomment>shows the charts over the whole run again, after a zoom</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Monitoring - %2</source>
        <extracomment>%1 is the result file&apos;s name, %2 the program&apos;s</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has no monitoring series to chart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benchmark</source>
        <extracomment>the group of the series the benchmark records itself, beside the processor, cards and drives</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <extracomment>a column of the statistics: the test of the run the line is for</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trace</source>
        <extracomment>a column of the storage results: the recorded disk workload the line is for</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Charts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The charts could not be written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associate all result files with %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open *.3dr, *.pcr, *.3dmark-result and *.3dmark-11-result files with %1 from the desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add every file opened to the library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files opened here join the library&apos;s list of runs (View &gt; Library)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>the language of the windows: the desktop&apos;s own</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes effect when %1 starts again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every window&apos;s texts are made in the language once, when the program starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmSystemDetails</name>
    <message>
        <source>System Details - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find a line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy every line as plain text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item</source>
        <extracomment>a column of the system details: what a line names</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <extracomment>a column of the system details: a line&apos;s value</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - System Details - %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mAppCommandBar</name>
    <message>
        <source> &amp;File </source>
        <extracomment>a menu of the menu bar; the spaces around it are its margins</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Tools </source>
        <extracomment>a menu of the menu bar; the spaces around it are its margins</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;View </source>
        <extracomment>a menu of the menu bar; the spaces around it are its margins</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Help </source>
        <extracomment>a menu of the menu bar; the spaces around it are its margins</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>a verb: open a result file</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in &amp;New Window…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in New Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>a verb: close the result file shown</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>a verb: close the result file shown</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>a verb: export the result file shown</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>a verb: print the result file shown</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear Recent Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Monitoring</source>
        <extracomment>the window of what was measured during a run</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring</source>
        <extracomment>the window of what was measured during a run</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;mpare…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare</source>
        <extracomment>a verb: show runs side by side</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System &amp;Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library: every run of your folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>the help&apos;s table of contents</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <extracomment>a verb: search the help</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Online Help…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support and &amp;Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send &amp;Feedback…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;License Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Registration…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do&amp;nate…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ac&amp;knowladgements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <extracomment>%1 is the program&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>the menu bar&apos;s name, in the list its overflow button shows</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: only current 3DMark result files (.3dmark-result) hold monitoring data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mHTMLHelp</name>
    <message>
        <source>Unable to initialize the help system.<byte value="xd"/>
<byte value="xd"/>
To display HTML Help, your computer must have both HTML Help components and Microsoft Internet Explorer layout engine components installed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
