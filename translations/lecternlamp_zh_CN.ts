<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Dedicated to the members of the Lantern Hill Speakers Club</source>
        <extracomment>The club&apos;s name stays as it is.</extracomment>
        <translation>献给 Lantern Hill Speakers Club 的全体会员</translation>
    </message>
    <message>
        <source>Podiumcrafts International does not endorse, license, approve or have any 
other association with this software.  While this software may carry the 
Podiumcrafts logo, it is for graphical use only and implies no association.  </source>
        <extracomment>A paragraph of the help. Its line breaks and the blanks at their ends may be left out: the window wraps the lines.</extracomment>
        <translation>Podiumcrafts International 不为本软件背书、不授予其许可、不认可本软件，与本软件也没有任何其他关联。本软件虽然可能带有 Podiumcrafts 标志，但仅作图形用途，并不表示存在任何关联。</translation>
    </message>
    <message>
        <source>Lecternlamp is for practicing or for use in Podiumcraft meetings.  The 
software if small and fully self contained.  It offers preset times for the 
standard steps of the Podiumcrafts program, allows manual entry, 
supports sounds and applause.</source>
        <translation>Lecternlamp 既可用于练习，也可用于 Podiumcraft 例会。本软件小巧，完全独立运行，无需其他组件。它提供 Podiumcrafts 教育计划各标准环节的预设时间，也可以手动输入时间，并支持提示音和掌声。</translation>
    </message>
    <message>
        <source>Usage is very simple - simply select a time step and press [Start].  
Pressing [Start] resets the timer.</source>
        <translation>使用非常简单：只需选择一个时间范围，然后按 [开始]。按 [开始] 会将计时器归零。</translation>
    </message>
    <message>
        <source>Each time step shows the minimum and maximum times for that range. 
For example Table Topics has an entry labeled 01-02 Minutes.
This means the desired time to talk would be a minimum one minute and a 
maximum of two minutes.  When the clock reaches 1 minute the Green 
light will light and if sound is enabled a 1 KHz tone will sound.  At half way 
between the minimum and maximum time (in this case 1 minute 30 
seconds) the Yellow light will light and if sound is enabled a 2 KHz tone will 
sound. When the maximum time is reached (in this case 2 minutes) the 
red light will light and if sound is enabled an end tone will sound.  Also if 
sound is enabled, applause will sound when the counter reaches the 
maximum time plus the seconds entered in PMA (Post Maximum 
Applause).  By default this is set to 15 seconds. </source>
        <translation>每个时间范围都标出了该范围的最短时间和最长时间。例如，即兴演讲有一项标为“01 - 02 分钟”，表示讲者的发言时间最短 1 分钟、最长 2 分钟。计时达到 1 分钟时，绿灯亮起；如果开启了声音，会响起 1 kHz 的提示音。在最短时间与最长时间的中点（此例中为 1 分 30 秒），黄灯亮起；如果开启了声音，会响起 2 kHz 的提示音。达到最长时间（此例中为 2 分钟）时，红灯亮起；如果开启了声音，会响起结束音。此外，如果开启了声音，当计时达到最长时间加上“掌声”栏（PMA，Post Maximum Applause，超过最长时间后的掌声）中输入的秒数时，会响起掌声。该秒数默认为 15 秒。</translation>
    </message>
    <message>
        <source>Record Times: If this is checked you will be prompted for a Speakers 
Name each time you press the stop button.  The Speakers Name and 
current 
time will be added to the Timer Report. Press the T-Report button to view 
the complete Timer Report and to Print or Save it.  Target times are shown 
after the actual time as  [min/max].  The Time Report window is &apos;active&apos; so 
text can be added or edited before printing/saving.</source>
        <translation>记录时间：勾选此项后，每次按下停止按钮时都会提示输入讲者姓名。讲者姓名和当前时间会添加到计时报告中。按“计时报告”按钮可以查看完整的计时报告，并打印或保存。目标时间以 [最短/最长] 的形式显示在实际用时之后。计时报告窗口中的文字可以编辑，因此可以在打印或保存之前添加或修改内容。</translation>
    </message>
    <message>
        <source>Hints: </source>
        <translation>提示：</translation>
    </message>
    <message>
        <source>[F1] - Starts &amp; Stops Timer</source>
        <translation>[F1] - 开始或停止计时</translation>
    </message>
    <message>
        <source>[F2] - Reset Timer to Zero if it is stopped</source>
        <translation>[F2] - 计时停止时，将计时器归零</translation>
    </message>
    <message>
        <source>[F3] - Starts 10 second count down timer, if timer is stopped</source>
        <translation>[F3] - 计时停止时，开始 10 秒倒计时</translation>
    </message>
    <message>
        <source>[F4] - Moves Timer Steps</source>
        <translation>[F4] - 切换到下一个时间范围</translation>
    </message>
    <message>
        <source>The Spacebar may be used to restart timer.</source>
        <translation>按空格键也可以重新开始计时。</translation>
    </message>
    <message>
        <source>If Sound is enabled, applause will sound when the clock reaches maximum 
time + PMA (PMA is in seconds).</source>
        <translation>如果开启了声音，计时达到最长时间 + “掌声”栏的秒数时会响起掌声。</translation>
    </message>
    <message>
        <source>When the timer is stopped you can RIGHT click on a light to light it and 
play the sound for that light.</source>
        <translation>计时停止时，用鼠标“右”键单击某个信号灯，即可点亮该灯并播放它的声音。</translation>
    </message>
    <message>
        <source>Email and Suggestions (and/or any positive comments) are welcomed. </source>
        <translation>欢迎来信提出建议（也欢迎任何鼓励的话）。</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source> Visit Me Online </source>
        <extracomment>The link to the author&apos;s web site; keep a blank at each end, they pad the underline.</extracomment>
        <translation> 访问我的网站 </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>AgendaFile</name>
    <message>
        <source>a quoted field is not closed before the end of the file</source>
        <translation>带引号的字段直到文件末尾都没有闭合</translation>
    </message>
    <message>
        <source>the range &quot;%1&quot; is not a range of minutes such as &quot;5 - 7&quot;</source>
        <translation>时间范围“%1”不是“5 - 7”这样的分钟范围</translation>
    </message>
    <message>
        <source>the seconds &quot;%1&quot; are not a whole number of seconds</source>
        <translation>秒数“%1”不是整数秒</translation>
    </message>
    <message>
        <source>the time &quot;%1&quot; is not a time such as &quot;05:42&quot;</source>
        <translation>时间“%1”不是“05:42”这样的时间</translation>
    </message>
    <message>
        <source>the signal &quot;%1&quot; is not one of none, green, yellow or red</source>
        <translation>信号“%1”不是 none、green、yellow、red 中的任何一个</translation>
    </message>
    <message>
        <source>the correction &quot;%1&quot; is not a number of seconds such as &quot;+10&quot; or &quot;-5&quot;</source>
        <translation>校正值“%1”不是“+10”或“-5”这样的秒数</translation>
    </message>
    <message>
        <source>the start &quot;%1&quot; is not a date and time such as &quot;2024-05-17 19:30:00&quot;</source>
        <translation>开始时间“%1”不是“2024-05-17 19:30:00”这样的日期和时间</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB</source>
        <translation>文件超过 %1 MiB</translation>
    </message>
    <message>
        <source>this is not a text file</source>
        <translation>这不是文本文件</translation>
    </message>
    <message>
        <source>the planned start &quot;%1&quot; is not a time of day such as &quot;19:30&quot;</source>
        <translation>计划开始&quot;%1&quot;不是&quot;19:30&quot;这样的时刻</translation>
    </message>
</context>
<context>
    <name>AgendaModel</name>
    <message>
        <source>%1 (%2 s)</source>
        <comment>a time and the corrections made to the clock</comment>
        <translation>%1（%2 秒）</translation>
    </message>
    <message>
        <source>green</source>
        <translation>绿灯</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄灯</translation>
    </message>
    <message>
        <source>red</source>
        <translation>红灯</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>角色</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>时间范围</translation>
    </message>
    <message>
        <source>No grace below</source>
        <translation>低于最短时间不宽限</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>用时</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>Qualified</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>opening of the agenda</source>
        <translation>打开议程</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>recorded time</source>
        <translation>记录的时间</translation>
    </message>
    <message>
        <source>name given at the prompt</source>
        <translation>在姓名提示中确认的姓名</translation>
    </message>
    <message>
        <source>change of &quot;no grace below&quot;</source>
        <translation>更改“低于最短时间不宽限”</translation>
    </message>
    <message>
        <source>edit of name</source>
        <translation>编辑姓名</translation>
    </message>
    <message>
        <source>edit of role</source>
        <translation>编辑角色</translation>
    </message>
    <message>
        <source>edit of range</source>
        <translation>编辑时间范围</translation>
    </message>
    <message>
        <source>new row</source>
        <translation>新行</translation>
    </message>
    <message>
        <source>removal of row</source>
        <translation>删除行</translation>
    </message>
    <message>
        <source>move of row</source>
        <translation>移动行</translation>
    </message>
    <message>
        <source>Planned</source>
        <comment>the planned start of a speech, a time of day</comment>
        <translation>计划</translation>
    </message>
    <message>
        <source>edit of planned start</source>
        <translation>编辑计划开始</translation>
    </message>
</context>
<context>
    <name>AgendaWindow</name>
    <message>
        <source>&amp;Next speaker</source>
        <translation>下一位讲者(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>删除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>上移(&amp;U)</translation>
    </message>
    <message>
        <source>Do&amp;wn</source>
        <translation>下移(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>打开(&amp;O)…</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>保存(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>导出(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;Contest rules</source>
        <translation>比赛规则(&amp;C)</translation>
    </message>
    <message>
        <source>−5 s</source>
        <translation>−5 秒</translation>
    </message>
    <message>
        <source>+5 s</source>
        <translation>+5 秒</translation>
    </message>
    <message>
        <source>Lecternlamp agenda</source>
        <translation>Lecternlamp 议程</translation>
    </message>
    <message>
        <source>Table Topics</source>
        <translation>即兴演讲</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>议程</translation>
    </message>
    <message>
        <source>Makes the next row the speaker&apos;s and selects its range (F8)</source>
        <translation>将下一行设为当前讲者，并选择其时间范围（F8）</translation>
    </message>
    <message>
        <source>Inserts rows copied from a spreadsheet after the selected row (Ctrl+V)</source>
        <translation>在所选行之后插入从电子表格复制的行（Ctrl+V）</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Grace</source>
        <translation>宽限</translation>
    </message>
    <message>
        <source>&amp;Grace:</source>
        <translation>宽限(&amp;G)：</translation>
    </message>
    <message>
        <source>Clock:</source>
        <translation>计时：</translation>
    </message>
    <message>
        <source>Clock corrected: %1 s since Start.</source>
        <translation>计时已校正：自开始起 %1 秒。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a range: type a preset such as &quot;05 - 07 minutes&quot;, minutes such as &quot;3 - 4&quot; (a minimum up to 60, a maximum up to 120), or nothing for the main window&apos;s range.</source>
        <translation>“%1”不是时间范围：请输入预设范围（如“05 - 07 minutes”）、分钟数（如“3 - 4”，最短不超过 60，最长不超过 120），或者留空以使用主窗口的时间范围。</translation>
    </message>
    <message>
        <source>The range of %1 could not be selected on the main window.</source>
        <translation>无法在主窗口中选择 %1 的时间范围。</translation>
    </message>
    <message>
        <source>Next: %1, %2.</source>
        <translation>下一位：%1，%2。</translation>
    </message>
    <message>
        <source>Next: %1, on the range the main window shows.</source>
        <translation>下一位：%1，使用主窗口显示的时间范围。</translation>
    </message>
    <message>
        <source>Line %1 not read: %2.</source>
        <translation>第 %1 行未读取：%2。</translation>
    </message>
    <message>
        <source>Agendas (*.csv *.txt)</source>
        <translation>议程 (*.csv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>The times of this meeting have not been saved or exported. Replace the agenda and lose them?</source>
        <translation>本次例会的时间尚未保存或导出。要替换议程并丢弃这些时间吗？</translation>
    </message>
    <message>
        <source>Open agenda</source>
        <translation>打开议程</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;. %2</source>
        <translation>无法打开“%1”。%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 MB: it is no agenda</source>
        <translation>“%1”超过 %2 MB：不是议程</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;. %2</source>
        <translation>无法保存“%1”。%2</translation>
    </message>
    <message>
        <source>agenda.csv</source>
        <translation>议程.csv</translation>
    </message>
    <message>
        <source>Save agenda</source>
        <translation>保存议程</translation>
    </message>
    <message>
        <source>Agenda saved to &quot;%1&quot;.</source>
        <translation>议程已保存到“%1”。</translation>
    </message>
    <message>
        <source>meeting.csv</source>
        <translation>例会.csv</translation>
    </message>
    <message>
        <source>Export the meeting</source>
        <translation>导出例会</translation>
    </message>
    <message>
        <source>Meeting exported to &quot;%1&quot;.</source>
        <translation>例会已导出到“%1”。</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) pasted.</source>
        <translation>
            <numerusform>已粘贴 %n 行。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) read from &quot;%1&quot;.</source>
        <translation>
            <numerusform>已从“%1”读取 %n 行。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %n more line(s).</source>
        <translation>
            <numerusform>……另有 %n 行。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of &quot;%1&quot; could not be read; the agenda has the rows of the others.</source>
        <translation>
            <numerusform>“%1”中有 %n 行无法读取；议程中保留了其余各行。</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves the running clock back by 5 seconds (Ctrl+Down)</source>
        <translation>将正在进行的计时减少 5 秒（Ctrl+Down）</translation>
    </message>
    <message>
        <source>Moves the running clock forward by 5 seconds (Ctrl+Up)</source>
        <translation>将正在进行的计时增加 5 秒（Ctrl+Up）</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <comment>what is undone, such as &quot;edit of name&quot;</comment>
        <translation>撤销：%1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <comment>what is redone, such as &quot;edit of name&quot;</comment>
        <translation>重做：%1</translation>
    </message>
    <message>
        <source>opening of &quot;%1&quot;</source>
        <translation>打开“%1”</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time of day: type a planned start such as &quot;19:30&quot;, or nothing.</source>
        <translation>&quot;%1&quot;不是时刻：请输入&quot;19:30&quot;这样的计划开始，或留空。</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1分%2秒</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1分钟</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>%1 behind plan.</source>
        <translation>比计划晚%1。</translation>
    </message>
    <message>
        <source>%1 ahead of plan.</source>
        <translation>比计划早%1。</translation>
    </message>
    <message>
        <source>On plan.</source>
        <translation>按计划进行。</translation>
    </message>
    <message>
        <source>Planned end %1, expected end %2.</source>
        <translation>计划结束 %1，预计结束 %2。</translation>
    </message>
</context>
<context>
    <name>ClockPanelMenu</name>
    <message>
        <source>&amp;Speaker view</source>
        <translation>讲者视图(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Lectern page on phones…</source>
        <translation>手机上的讲台页面(&amp;L)…</translation>
    </message>
    <message>
        <source>Meeting &amp;agenda…</source>
        <translation>例会议程(&amp;A)…</translation>
    </message>
    <message>
        <source>Clock &amp;forward 5 s</source>
        <translation>计时增加 5 秒(&amp;F)</translation>
    </message>
    <message>
        <source>Clock &amp;back 5 s</source>
        <translation>计时减少 5 秒(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Blank speaker view</source>
        <translation>讲者视图黑屏(&amp;B)</translation>
    </message>
    <message>
        <source>Right-click or Shift+F10: speaker view, lectern page, agenda, clock correction, message to the speaker</source>
        <translation>右键单击或按 Shift+F10：讲者视图、讲台页面、议程、计时校正、给讲者的消息</translation>
    </message>
    <message>
        <source>&amp;Next speaker</source>
        <translation>下一位讲者(&amp;N)</translation>
    </message>
    <message>
        <source>Signal names and shapes on the speaker view</source>
        <translation>在讲者视图中显示信号名称和形状</translation>
    </message>
    <message>
        <source>&amp;Clear message</source>
        <translation>清除消息(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Message to the speaker…</source>
        <translation>给讲者的消息(&amp;M)…</translation>
    </message>
    <message>
        <source>Signals spoken aloud</source>
        <translation>朗读信号</translation>
    </message>
    <message>
        <source>The computer&apos;s voice says each signal as its lamp lights: green, yellow, red (F9)</source>
        <translation>每当信号灯亮起，电脑语音就会读出该信号：绿、黄、红 (F9)</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>The printer cannot begin the print job</source>
        <translation>打印机无法开始打印作业</translation>
    </message>
    <message>
        <source>The printer did not accept the print job</source>
        <translation>打印机未接受打印作业</translation>
    </message>
    <message>
        <source>The print server did not take the report for printer &quot;%1&quot;: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 what the print server answered.</extracomment>
        <translation>打印服务器未接受发往打印机“%1”的报告：%2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason the system gives.</extracomment>
        <translation>无法创建文件“%1”。%2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>写入数据流时出错</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>这是命名管道，不是文件</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>这是套接字，不是文件</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>当前未选择默认打印机</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop the error box ends a message with where the message has no end mark of its own: the language&apos;s full stop (&quot;。&quot; in Chinese and Japanese).</extracomment>
        <translation>。</translation>
    </message>
</context>
<context>
    <name>LecternPage</name>
    <message>
        <source>The lectern page is not installed with this copy of Lecternlamp (%1 was not found in %2).</source>
        <translation>这份 Lecternlamp 没有安装讲台页面（在 %2 中找不到 %1）。</translation>
    </message>
    <message>
        <source>The lectern page could not be loaded: %1</source>
        <translation>无法加载讲台页面：%1</translation>
    </message>
</context>
<context>
    <name>LecternPageSwitch</name>
    <message>
        <source>The timer&apos;s window is waiting for an answer</source>
        <translation>计时器的窗口正在等待回答</translation>
    </message>
</context>
<context>
    <name>LecternPageWeb</name>
    <message>
        <source>Connecting…</source>
        <translation>正在连接…</translation>
    </message>
    <message>
        <source>No connection</source>
        <extracomment>The page on a phone has lost its link to the timer.</extracomment>
        <translation>无连接</translation>
    </message>
    <message>
        <source>If the laptop changed networks, scan the new code</source>
        <extracomment>Added under &quot;No connection&quot; when it lasts: the computer running the timer may have moved to another network, and its window then shows a new code for the phone to scan.</extracomment>
        <translation>如果笔记本电脑换了网络，请扫描新的二维码</translation>
    </message>
    <message>
        <source>This address has expired: scan the new code</source>
        <translation>此地址已过期：请扫描新的二维码</translation>
    </message>
    <message>
        <source>No signal</source>
        <extracomment>Said by the page to a screen reader while no lamp is lit.</extracomment>
        <translation>无信号</translation>
    </message>
    <message>
        <source>Too many taps: wait a moment</source>
        <translation>点按过于频繁：请稍候</translation>
    </message>
    <message>
        <source>This address can only show the timer</source>
        <translation>此地址只能显示计时器</translation>
    </message>
    <message>
        <source>Colour names</source>
        <extracomment>The view page&apos;s button that writes the lit lamp&apos;s colour under the clock.</extracomment>
        <translation>颜色名称</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The control page&apos;s buttons: F1, F2, F3 and F4 on the main window.</extracomment>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>归零</translation>
    </message>
    <message>
        <source>Count-down</source>
        <translation>倒计时</translation>
    </message>
    <message>
        <source>Next range</source>
        <translation>下一个时间范围</translation>
    </message>
    <message>
        <source>%1–%2 min</source>
        <extracomment>The control page&apos;s range: %1 and %2 are its minimum and maximum in minutes.</extracomment>
        <translation>%1–%2 分钟</translation>
    </message>
    <message>
        <source>Lecternlamp control</source>
        <translation>Lecternlamp 控制</translation>
    </message>
    <message>
        <source>Lecternlamp overlay</source>
        <translation>Lecternlamp 叠加显示</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The code of this translation&apos;s language as web pages name it: de, ja, pt-BR, zh-Hans…</extracomment>
        <translation>zh-Hans</translation>
    </message>
    <message>
        <source>Too many devices are connected to this timer</source>
        <translation>连接到此计时器的设备过多</translation>
    </message>
    <message>
        <source>Vibrate</source>
        <extracomment>The view page&apos;s button that makes the phone vibrate at each new signal.</extracomment>
        <translation>振动</translation>
    </message>
    <message>
        <source>Message to the speaker</source>
        <extracomment>The control page&apos;s part that sends a message shown large to the speaker.</extracomment>
        <translation>给讲者的消息</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>The control page&apos;s button that shows the text typed beside it to the speaker.</extracomment>
        <translation>显示</translation>
    </message>
    <message>
        <source>Clear message</source>
        <translation>清除消息</translation>
    </message>
    <message>
        <source>The message was not shown</source>
        <translation>消息未显示</translation>
    </message>
</context>
<context>
    <name>LecternPageWindow</name>
    <message>
        <source>Stop sharing</source>
        <translation>停止共享</translation>
    </message>
    <message>
        <source>Lecternlamp lectern page</source>
        <translation>Lecternlamp 讲台页面</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>&amp;Network:</source>
        <translation>网络(&amp;N)：</translation>
    </message>
    <message>
        <source>Speaker&apos;s view</source>
        <translation>讲者视图</translation>
    </message>
    <message>
        <source>Open it on the phone or tablet at the lectern; a tap makes it full-screen.</source>
        <translation>请在讲台上的手机或平板电脑上打开；轻点一下即可全屏显示。</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>Runs the timer: give it only to the one who times the meeting.</source>
        <translation>可操作计时器：只交给本次例会的时间官。</translation>
    </message>
    <message>
        <source>Overlay for a streaming tool on this computer:</source>
        <translation>供本机直播软件使用的叠加层：</translation>
    </message>
    <message>
        <source>No device connected</source>
        <translation>没有已连接的设备</translation>
    </message>
    <message>
        <source>This computer is on no network, so no phone can reach the pages: join the room&apos;s network (or a phone&apos;s hotspot). Until then the pages open only on this computer.</source>
        <translation>本机没有连接任何网络，因此手机无法访问这些页面：请连接会场的网络（或手机热点）。在此之前，这些页面只能在本机上打开。</translation>
    </message>
    <message>
        <source>The timer is shared on this computer&apos;s network, on port %1. Devices on the same network open the pages below.</source>
        <translation>计时器已在本机所在网络的 %1 端口上共享。同一网络中的设备可以打开下面的页面。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>QR code of %1</source>
        <translation>%1 的二维码</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) connected</source>
        <translation>
            <numerusform>已连接 %n 台设备</numerusform>
        </translation>
    </message>
    <message>
        <source>Ends the sharing and closes the window (Esc)</source>
        <translation>停止共享并关闭窗口（Esc）</translation>
    </message>
</context>
<context>
    <name>LecternServer</name>
    <message>
        <source>The lectern page cannot listen on port %1: %2</source>
        <translation>讲台页面无法在端口 %1 上监听：%2</translation>
    </message>
    <message>
        <source>The lectern page cannot listen on any port from %1 to %2: %3</source>
        <translation>讲台页面无法在 %1 到 %2 之间的任何端口上监听：%3</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Speeches</source>
        <extracomment>The main window&apos;s controls keep their size in every language: keep each caption about as short as the English. This heading is over the ranges of the prepared speeches.</extracomment>
        <translation>备稿演讲</translation>
    </message>
    <message>
        <source>c</source>
        <extracomment>The one-letter button that changes the window&apos;s colours: the first letter of &quot;colour&quot;.</extracomment>
        <translation>色</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>点评</translation>
    </message>
    <message>
        <source>Table Topics</source>
        <extracomment>The heading of the range for the short improvised speeches on a topic given at the meeting.</extracomment>
        <translation>即兴演讲</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Min</source>
        <extracomment>Above the field of the manual range&apos;s minimum, in minutes.</extracomment>
        <translation>最短</translation>
    </message>
    <message>
        <source>Max</source>
        <extracomment>Above the field of the manual range&apos;s maximum, in minutes.</extracomment>
        <translation>最长</translation>
    </message>
    <message>
        <source>Rule</source>
        <extracomment>What a screen reader calls the line that divides the range panel from the settings below it.</extracomment>
        <translation>分隔线</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <extracomment>May take two lines.</extracomment>
        <translation>播放声音</translation>
    </message>
    <message>
        <source>PMA</source>
        <extracomment>Post Maximum Applause: the seconds after the maximum at which the applause sounds.</extracomment>
        <translation>掌声</translation>
    </message>
    <message>
        <source>T-Report</source>
        <extracomment>Opens the timer report.</extracomment>
        <translation>计时报告</translation>
    </message>
    <message>
        <source>Record Times</source>
        <extracomment>When checked, Stop asks for the speaker&apos;s name and adds the time to the report.</extracomment>
        <translation>记录时间</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>CntDown</source>
        <extracomment>Count down: starts a count-down of ten seconds.</extracomment>
        <translation>倒计时</translation>
    </message>
    <message>
        <source>15 - 20 minutes</source>
        <translation>15 - 20 分钟</translation>
    </message>
    <message>
        <source>12 - 15 minutes</source>
        <translation>12 - 15 分钟</translation>
    </message>
    <message>
        <source>10 - 12 minutes</source>
        <translation>10 - 12 分钟</translation>
    </message>
    <message>
        <source>08 - 10 minutes</source>
        <translation>08 - 10 分钟</translation>
    </message>
    <message>
        <source>06 - 08 minutes</source>
        <translation>06 - 08 分钟</translation>
    </message>
    <message>
        <source>05 - 07 minutes</source>
        <translation>05 - 07 分钟</translation>
    </message>
    <message>
        <source>04 - 06 minutes</source>
        <translation>04 - 06 分钟</translation>
    </message>
    <message>
        <source>02 - 03 minutes</source>
        <translation>02 - 03 分钟</translation>
    </message>
    <message>
        <source>01 - 02 minutes</source>
        <translation>01 - 02 分钟</translation>
    </message>
    <message>
        <source>Green lamp</source>
        <translation>绿灯</translation>
    </message>
    <message>
        <source>Yellow lamp</source>
        <translation>黄灯</translation>
    </message>
    <message>
        <source>Red lamp</source>
        <translation>红灯</translation>
    </message>
    <message>
        <source>idle</source>
        <extracomment>What a screen reader says of a signal lamp that is dark.</extracomment>
        <translation>熄灭</translation>
    </message>
    <message>
        <source>armed</source>
        <extracomment>What a screen reader says of a signal lamp that is hatched: it will light at the next signal.</extracomment>
        <translation>待亮</translation>
    </message>
    <message>
        <source>lit</source>
        <extracomment>What a screen reader says of a signal lamp that is lit.</extracomment>
        <translation>亮起</translation>
    </message>
</context>
<context>
    <name>NamePrompt</name>
    <message>
        <source>Record Time</source>
        <extracomment>The prompt&apos;s title, then its question; the English question keeps a slip that earlier versions showed: translate it as &quot;Enter the speaker&apos;s name&quot;.</extracomment>
        <translation>记录时间</translation>
    </message>
    <message>
        <source>Enter Spearker&apos;s Name</source>
        <translation>请输入讲者姓名</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Timer Report</source>
        <translation>计时报告</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>The type of file the report is saved as: plain text.</extracomment>
        <translation>文本文件</translation>
    </message>
</context>
<context>
    <name>SpeakerMessage</name>
    <message>
        <source>Wrap up</source>
        <extracomment>A ready message shown large to the speaker: time to come to the end.</extracomment>
        <translation>请收尾</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>A ready message shown large to the speaker: the time is up.</extracomment>
        <translation>时间到</translation>
    </message>
    <message>
        <source>Louder</source>
        <extracomment>A ready message shown large to the speaker: the room cannot hear well.</extracomment>
        <translation>请大声一点</translation>
    </message>
    <message>
        <source>Slow down</source>
        <extracomment>A ready message shown large to the speaker: speak more slowly.</extracomment>
        <translation>请放慢语速</translation>
    </message>
    <message>
        <source>The message is empty: type a few words</source>
        <translation>消息为空：请输入几个字</translation>
    </message>
    <message>
        <source>The message is too long: at most %1 characters</source>
        <extracomment>%1 is the most characters a message may have (80).</extracomment>
        <translation>消息太长：最多 %1 个字符</translation>
    </message>
    <message>
        <source>The message cannot hold a line break, a tab or another control character</source>
        <translation>消息不能包含换行符、制表符或其他控制字符</translation>
    </message>
    <message>
        <source>There is no such ready message</source>
        <translation>没有这条预设消息</translation>
    </message>
</context>
<context>
    <name>SpeakerMessageDialog</name>
    <message>
        <source>Message to the speaker</source>
        <translation>给讲者的消息</translation>
    </message>
    <message>
        <source>&amp;Own message (at most %1 characters):</source>
        <translation>自定义消息（最多 %1 个字符）(&amp;O)：</translation>
    </message>
    <message>
        <source>Own message</source>
        <translation>自定义消息</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>显示(&amp;S)</translation>
    </message>
</context>
<context>
    <name>SpeakerView</name>
    <message>
        <source>Lecternlamp speaker view</source>
        <translation>Lecternlamp 讲者视图</translation>
    </message>
    <message>
        <source>Speaker view</source>
        <translation>讲者视图</translation>
    </message>
    <message>
        <source>green</source>
        <extracomment>What a screen reader says of the view&apos;s colour.</extracomment>
        <translation>绿色</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>Written beside a circle above the speaker view&apos;s clock when it is green.</extracomment>
        <translation>绿</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>Written beside a triangle above the speaker view&apos;s clock when it is yellow.</extracomment>
        <translation>黄</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Written beside a square above the speaker view&apos;s clock when it is red.</extracomment>
        <translation>红</translation>
    </message>
    <message>
        <source>Signal &amp;names and shapes</source>
        <translation>信号名称和形状(&amp;N)</translation>
    </message>
    <message>
        <source>Keep &amp;above other windows</source>
        <translation>保持在其他窗口之上(&amp;A)</translation>
    </message>
    <message>
        <source>Message to the speaker</source>
        <extracomment>What a screen reader says the speaker view&apos;s message is; its name is the message itself.</extracomment>
        <translation>给讲者的消息</translation>
    </message>
    <message>
        <source>&amp;Message to the speaker</source>
        <translation>给讲者的消息(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Own message…</source>
        <translation>自定义消息(&amp;O)…</translation>
    </message>
    <message>
        <source>&amp;Clear message</source>
        <translation>清除消息(&amp;C)</translation>
    </message>
</context>
<context>
    <name>SpokenSignal</name>
    <message>
        <source>The speech service does not answer: speech-dispatcher and a voice for it (espeak-ng) are needed.</source>
        <translation>语音服务没有响应：需要 speech-dispatcher 及其语音 (espeak-ng)。</translation>
    </message>
    <message>
        <source>Qt&apos;s speech plugin is not installed (qt6-speech-speechd-plugin).</source>
        <translation>未安装 Qt 的语音插件 (qt6-speech-speechd-plugin)。</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>Spoken aloud by the computer&apos;s voice when the green lamp lights.</extracomment>
        <translation>绿灯</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>Spoken aloud by the computer&apos;s voice when the yellow lamp lights.</extracomment>
        <translation>黄灯</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Spoken aloud by the computer&apos;s voice when the red lamp lights.</extracomment>
        <translation>红灯</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language of this translation as a locale names it (de, fr, pt_BR, zh_CN…): the computer&apos;s voice that speaks the signals is chosen by it.</extracomment>
        <translation>zh_CN</translation>
    </message>
    <message>
        <source>The Windows version of Lecternlamp has no voice.</source>
        <translation>Windows 版 Lecternlamp 没有语音。</translation>
    </message>
</context>
</TS>
