<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Dedicated to the members of the Lantern Hill Speakers Club</source>
        <extracomment>The club&apos;s name stays as it is.</extracomment>
        <translation>謹獻給 Lantern Hill Speakers Club 的全體會員</translation>
    </message>
    <message>
        <source>Podiumcrafts International does not endorse, license, approve or have any 
other association with this software.  While this software may carry the 
Podiumcrafts logo, it is for graphical use only and implies no association.  </source>
        <extracomment>A paragraph of the help. Its line breaks and the blanks at their ends may be left out: the window wraps the lines.</extracomment>
        <translation>Podiumcrafts International 並未替本軟體背書、授權或認可本軟體，與本軟體也沒有任何其他關係。本軟體雖然可能帶有 Podiumcrafts 標誌，但僅作為圖像使用，並不表示雙方有任何關係。</translation>
    </message>
    <message>
        <source>Lecternlamp is for practicing or for use in Podiumcraft meetings.  The 
software if small and fully self contained.  It offers preset times for the 
standard steps of the Podiumcrafts program, allows manual entry, 
supports sounds and applause.</source>
        <translation>Lecternlamp 可以用來練習，也可以在 Podiumcraft 例會中使用。這個軟體小巧，而且完全獨立運作，不需要其他元件。它提供 Podiumcrafts 教育計畫中各種標準演講的預設時間，也可以手動輸入時間，並支援提示音與掌聲。</translation>
    </message>
    <message>
        <source>Usage is very simple - simply select a time step and press [Start].  
Pressing [Start] resets the timer.</source>
        <translation>使用方式非常簡單：只要選擇一個時間範圍，再按下 [開始] 即可。按下 [開始] 會將計時器歸零。</translation>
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
        <translation>每個時間範圍都標示了該範圍的最短與最長時間。例如即席演講有一個標示為「01 - 02 分鐘」的項目，表示講者的發言時間最短 1 分鐘、最長 2 分鐘。計時到 1 分鐘時，綠燈會亮起；若已開啟聲音，會響起 1 kHz 的提示音。到了最短與最長時間的中間點（此例為 1 分 30 秒），黃燈會亮起；若已開啟聲音，會響起 2 kHz 的提示音。到達最長時間（此例為 2 分鐘）時，紅燈會亮起；若已開啟聲音，會響起結束音。此外，若已開啟聲音，計時到達最長時間再加上「掌聲」欄位（PMA，Post Maximum Applause，超過最長時間後的掌聲）所輸入的秒數時，會響起掌聲。這個秒數的預設值為 15 秒。</translation>
    </message>
    <message>
        <source>Record Times: If this is checked you will be prompted for a Speakers 
Name each time you press the stop button.  The Speakers Name and 
current 
time will be added to the Timer Report. Press the T-Report button to view 
the complete Timer Report and to Print or Save it.  Target times are shown 
after the actual time as  [min/max].  The Time Report window is &apos;active&apos; so 
text can be added or edited before printing/saving.</source>
        <translation>記錄時間：勾選這個項目後，每次按下停止按鈕時，都會請您輸入講者姓名。講者姓名與當時的時間會加入計時報告。按下「計時報告」按鈕即可檢視完整的計時報告，並加以列印或儲存。目標時間會以 [最短/最長] 的形式顯示在實際時間之後。計時報告視窗中的文字可以編輯，因此可在列印或儲存前新增或修改內容。</translation>
    </message>
    <message>
        <source>Hints: </source>
        <translation>提示：</translation>
    </message>
    <message>
        <source>[F1] - Starts &amp; Stops Timer</source>
        <translation>[F1] - 開始或停止計時</translation>
    </message>
    <message>
        <source>[F2] - Reset Timer to Zero if it is stopped</source>
        <translation>[F2] - 計時停止時，將計時器歸零</translation>
    </message>
    <message>
        <source>[F3] - Starts 10 second count down timer, if timer is stopped</source>
        <translation>[F3] - 計時停止時，開始 10 秒倒數計時</translation>
    </message>
    <message>
        <source>[F4] - Moves Timer Steps</source>
        <translation>[F4] - 切換到下一個時間範圍</translation>
    </message>
    <message>
        <source>The Spacebar may be used to restart timer.</source>
        <translation>按空白鍵也可以重新開始計時。</translation>
    </message>
    <message>
        <source>If Sound is enabled, applause will sound when the clock reaches maximum 
time + PMA (PMA is in seconds).</source>
        <translation>若已開啟聲音，計時到達最長時間 + 「掌聲」欄位的秒數時會響起掌聲。</translation>
    </message>
    <message>
        <source>When the timer is stopped you can RIGHT click on a light to light it and 
play the sound for that light.</source>
        <translation>計時停止時，在燈號上按一下滑鼠「右」鍵，即可點亮該燈並播放它的聲音。</translation>
    </message>
    <message>
        <source>Email and Suggestions (and/or any positive comments) are welcomed. </source>
        <translation>歡迎來信提供建議（也歡迎任何鼓勵的話）。</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source> Visit Me Online </source>
        <extracomment>The link to the author&apos;s web site; keep a blank at each end, they pad the underline.</extracomment>
        <translation> 造訪我的網站 </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>AgendaFile</name>
    <message>
        <source>a quoted field is not closed before the end of the file</source>
        <translation>加上引號的欄位直到檔案結尾都沒有結束</translation>
    </message>
    <message>
        <source>the range &quot;%1&quot; is not a range of minutes such as &quot;5 - 7&quot;</source>
        <translation>時間範圍「%1」不是像「5 - 7」這樣的分鐘範圍</translation>
    </message>
    <message>
        <source>the seconds &quot;%1&quot; are not a whole number of seconds</source>
        <translation>秒數「%1」不是整數秒</translation>
    </message>
    <message>
        <source>the time &quot;%1&quot; is not a time such as &quot;05:42&quot;</source>
        <translation>時間「%1」不是像「05:42」這樣的時間</translation>
    </message>
    <message>
        <source>the signal &quot;%1&quot; is not one of none, green, yellow or red</source>
        <translation>燈號「%1」不是 none、green、yellow、red 其中之一</translation>
    </message>
    <message>
        <source>the correction &quot;%1&quot; is not a number of seconds such as &quot;+10&quot; or &quot;-5&quot;</source>
        <translation>校正值「%1」不是像「+10」或「-5」這樣的秒數</translation>
    </message>
    <message>
        <source>the start &quot;%1&quot; is not a date and time such as &quot;2024-05-17 19:30:00&quot;</source>
        <translation>開始時間「%1」不是像「2024-05-17 19:30:00」這樣的日期與時間</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB</source>
        <translation>檔案大於 %1 MiB</translation>
    </message>
    <message>
        <source>this is not a text file</source>
        <translation>這不是文字檔</translation>
    </message>
    <message>
        <source>the planned start &quot;%1&quot; is not a time of day such as &quot;19:30&quot;</source>
        <translation>預定開始「%1」不是「19:30」這樣的時刻</translation>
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
        <translation>綠燈</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黃燈</translation>
    </message>
    <message>
        <source>red</source>
        <translation>紅燈</translation>
    </message>
    <message>
        <source>none</source>
        <translation>無</translation>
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
        <translation>時間範圍</translation>
    </message>
    <message>
        <source>No grace below</source>
        <translation>不足最短時間不寬限</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>燈號</translation>
    </message>
    <message>
        <source>Qualified</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>opening of the agenda</source>
        <translation>開啟議程</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>recorded time</source>
        <translation>記錄的時間</translation>
    </message>
    <message>
        <source>name given at the prompt</source>
        <translation>在姓名提示中確認的姓名</translation>
    </message>
    <message>
        <source>change of &quot;no grace below&quot;</source>
        <translation>變更「不足最短時間不寬限」</translation>
    </message>
    <message>
        <source>edit of name</source>
        <translation>編輯姓名</translation>
    </message>
    <message>
        <source>edit of role</source>
        <translation>編輯角色</translation>
    </message>
    <message>
        <source>edit of range</source>
        <translation>編輯時間範圍</translation>
    </message>
    <message>
        <source>new row</source>
        <translation>新列</translation>
    </message>
    <message>
        <source>removal of row</source>
        <translation>移除列</translation>
    </message>
    <message>
        <source>move of row</source>
        <translation>移動列</translation>
    </message>
    <message>
        <source>Planned</source>
        <comment>the planned start of a speech, a time of day</comment>
        <translation>預定</translation>
    </message>
    <message>
        <source>edit of planned start</source>
        <translation>編輯預定開始</translation>
    </message>
</context>
<context>
    <name>AgendaWindow</name>
    <message>
        <source>&amp;Next speaker</source>
        <translation>下一位講者(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>新增(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>移除(&amp;R)</translation>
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
        <translation>貼上(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>開啟(&amp;O)…</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>儲存(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>匯出(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;Contest rules</source>
        <translation>比賽規則(&amp;C)</translation>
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
        <translation>Lecternlamp 議程</translation>
    </message>
    <message>
        <source>Table Topics</source>
        <translation>即席演講</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>議程</translation>
    </message>
    <message>
        <source>Makes the next row the speaker&apos;s and selects its range (F8)</source>
        <translation>將下一列設為目前的講者，並選取其時間範圍（F8）</translation>
    </message>
    <message>
        <source>Inserts rows copied from a spreadsheet after the selected row (Ctrl+V)</source>
        <translation>在選取的列之後插入從試算表複製的列（Ctrl+V）</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Grace</source>
        <translation>寬限</translation>
    </message>
    <message>
        <source>&amp;Grace:</source>
        <translation>寬限(&amp;G)：</translation>
    </message>
    <message>
        <source>Clock:</source>
        <translation>計時：</translation>
    </message>
    <message>
        <source>Clock corrected: %1 s since Start.</source>
        <translation>計時已校正：從開始算起 %1 秒。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a range: type a preset such as &quot;05 - 07 minutes&quot;, minutes such as &quot;3 - 4&quot; (a minimum up to 60, a maximum up to 120), or nothing for the main window&apos;s range.</source>
        <translation>「%1」不是時間範圍：請輸入預設範圍（例如「05 - 07 minutes」）、分鐘數（例如「3 - 4」，最短不超過 60，最長不超過 120），或保留空白以使用主視窗的時間範圍。</translation>
    </message>
    <message>
        <source>The range of %1 could not be selected on the main window.</source>
        <translation>無法在主視窗選取 %1 的時間範圍。</translation>
    </message>
    <message>
        <source>Next: %1, %2.</source>
        <translation>下一位：%1，%2。</translation>
    </message>
    <message>
        <source>Next: %1, on the range the main window shows.</source>
        <translation>下一位：%1，使用主視窗顯示的時間範圍。</translation>
    </message>
    <message>
        <source>Line %1 not read: %2.</source>
        <translation>未讀取第 %1 行：%2。</translation>
    </message>
    <message>
        <source>Agendas (*.csv *.txt)</source>
        <translation>議程 (*.csv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <source>The times of this meeting have not been saved or exported. Replace the agenda and lose them?</source>
        <translation>本次例會的時間尚未儲存或匯出。要取代議程並捨棄這些時間嗎？</translation>
    </message>
    <message>
        <source>Open agenda</source>
        <translation>開啟議程</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;. %2</source>
        <translation>無法開啟「%1」。%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 MB: it is no agenda</source>
        <translation>「%1」大於 %2 MB：這不是議程</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;. %2</source>
        <translation>無法儲存「%1」。%2</translation>
    </message>
    <message>
        <source>agenda.csv</source>
        <translation>議程.csv</translation>
    </message>
    <message>
        <source>Save agenda</source>
        <translation>儲存議程</translation>
    </message>
    <message>
        <source>Agenda saved to &quot;%1&quot;.</source>
        <translation>議程已儲存至「%1」。</translation>
    </message>
    <message>
        <source>meeting.csv</source>
        <translation>例會.csv</translation>
    </message>
    <message>
        <source>Export the meeting</source>
        <translation>匯出例會</translation>
    </message>
    <message>
        <source>Meeting exported to &quot;%1&quot;.</source>
        <translation>例會已匯出至「%1」。</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) pasted.</source>
        <translation>
            <numerusform>已貼上 %n 列。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) read from &quot;%1&quot;.</source>
        <translation>
            <numerusform>已從「%1」讀取 %n 列。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %n more line(s).</source>
        <translation>
            <numerusform>……還有 %n 行。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of &quot;%1&quot; could not be read; the agenda has the rows of the others.</source>
        <translation>
            <numerusform>「%1」中有 %n 行無法讀取；議程中保留了其餘各行的資料。</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves the running clock back by 5 seconds (Ctrl+Down)</source>
        <translation>將進行中的計時減去 5 秒（Ctrl+Down）</translation>
    </message>
    <message>
        <source>Moves the running clock forward by 5 seconds (Ctrl+Up)</source>
        <translation>將進行中的計時加上 5 秒（Ctrl+Up）</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <comment>what is undone, such as &quot;edit of name&quot;</comment>
        <translation>復原：%1</translation>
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
        <translation>開啟「%1」</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>計畫</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time of day: type a planned start such as &quot;19:30&quot;, or nothing.</source>
        <translation>「%1」不是時刻：請輸入「19:30」這樣的預定開始，或留空。</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1分%2秒</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1分鐘</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>%1 behind plan.</source>
        <translation>比計畫晚%1。</translation>
    </message>
    <message>
        <source>%1 ahead of plan.</source>
        <translation>比計畫早%1。</translation>
    </message>
    <message>
        <source>On plan.</source>
        <translation>按計畫進行。</translation>
    </message>
    <message>
        <source>Planned end %1, expected end %2.</source>
        <translation>預定結束 %1，預計結束 %2。</translation>
    </message>
</context>
<context>
    <name>ClockPanelMenu</name>
    <message>
        <source>&amp;Speaker view</source>
        <translation>講者畫面(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Lectern page on phones…</source>
        <translation>手機上的講台頁面(&amp;L)…</translation>
    </message>
    <message>
        <source>Meeting &amp;agenda…</source>
        <translation>例會議程(&amp;A)…</translation>
    </message>
    <message>
        <source>Clock &amp;forward 5 s</source>
        <translation>計時加上 5 秒(&amp;F)</translation>
    </message>
    <message>
        <source>Clock &amp;back 5 s</source>
        <translation>計時減去 5 秒(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Blank speaker view</source>
        <translation>講者畫面變黑(&amp;B)</translation>
    </message>
    <message>
        <source>Right-click or Shift+F10: speaker view, lectern page, agenda, clock correction, message to the speaker</source>
        <translation>按滑鼠右鍵或 Shift+F10：講者畫面、講台頁面、議程、計時校正、給講者的訊息</translation>
    </message>
    <message>
        <source>&amp;Next speaker</source>
        <translation>下一位講者(&amp;N)</translation>
    </message>
    <message>
        <source>Signal names and shapes on the speaker view</source>
        <translation>在講者畫面中顯示訊號名稱與形狀</translation>
    </message>
    <message>
        <source>&amp;Clear message</source>
        <translation>清除訊息(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Message to the speaker…</source>
        <translation>給講者的訊息(&amp;M)…</translation>
    </message>
    <message>
        <source>Signals spoken aloud</source>
        <translation>朗讀訊號</translation>
    </message>
    <message>
        <source>The computer&apos;s voice says each signal as its lamp lights: green, yellow, red (F9)</source>
        <translation>每當訊號燈亮起，電腦語音就會讀出該訊號：綠、黃、紅 (F9)</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>The printer cannot begin the print job</source>
        <translation>印表機無法開始列印工作</translation>
    </message>
    <message>
        <source>The printer did not accept the print job</source>
        <translation>印表機未接受列印工作</translation>
    </message>
    <message>
        <source>The print server did not take the report for printer &quot;%1&quot;: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 what the print server answered.</extracomment>
        <translation>列印伺服器未接受送往印表機「%1」的報告：%2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason the system gives.</extracomment>
        <translation>無法建立檔案「%1」。%2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>資料流寫入錯誤</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>這是具名管道，不是檔案</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>這是通訊端，不是檔案</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>目前沒有選取預設印表機</translation>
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
        <translation>這份 Lecternlamp 沒有安裝講台頁面（在 %2 中找不到 %1）。</translation>
    </message>
    <message>
        <source>The lectern page could not be loaded: %1</source>
        <translation>無法載入講台頁面：%1</translation>
    </message>
</context>
<context>
    <name>LecternPageSwitch</name>
    <message>
        <source>The timer&apos;s window is waiting for an answer</source>
        <translation>計時器的視窗正在等待回答</translation>
    </message>
</context>
<context>
    <name>LecternPageWeb</name>
    <message>
        <source>Connecting…</source>
        <translation>正在連線…</translation>
    </message>
    <message>
        <source>No connection</source>
        <extracomment>The page on a phone has lost its link to the timer.</extracomment>
        <translation>沒有連線</translation>
    </message>
    <message>
        <source>If the laptop changed networks, scan the new code</source>
        <extracomment>Added under &quot;No connection&quot; when it lasts: the computer running the timer may have moved to another network, and its window then shows a new code for the phone to scan.</extracomment>
        <translation>如果筆記型電腦換了網路，請掃描新的 QR 碼</translation>
    </message>
    <message>
        <source>This address has expired: scan the new code</source>
        <translation>此網址已過期：請掃描新的 QR 碼</translation>
    </message>
    <message>
        <source>No signal</source>
        <extracomment>Said by the page to a screen reader while no lamp is lit.</extracomment>
        <translation>無燈號</translation>
    </message>
    <message>
        <source>Too many taps: wait a moment</source>
        <translation>點按太頻繁：請稍候</translation>
    </message>
    <message>
        <source>This address can only show the timer</source>
        <translation>此網址只能顯示計時器</translation>
    </message>
    <message>
        <source>Colour names</source>
        <extracomment>The view page&apos;s button that writes the lit lamp&apos;s colour under the clock.</extracomment>
        <translation>顏色名稱</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黃</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The control page&apos;s buttons: F1, F2, F3 and F4 on the main window.</extracomment>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>歸零</translation>
    </message>
    <message>
        <source>Count-down</source>
        <translation>倒數計時</translation>
    </message>
    <message>
        <source>Next range</source>
        <translation>下一個時間範圍</translation>
    </message>
    <message>
        <source>%1–%2 min</source>
        <extracomment>The control page&apos;s range: %1 and %2 are its minimum and maximum in minutes.</extracomment>
        <translation>%1–%2 分鐘</translation>
    </message>
    <message>
        <source>Lecternlamp control</source>
        <translation>Lecternlamp 控制</translation>
    </message>
    <message>
        <source>Lecternlamp overlay</source>
        <translation>Lecternlamp 疊加顯示</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The code of this translation&apos;s language as web pages name it: de, ja, pt-BR, zh-Hans…</extracomment>
        <translation>zh-Hant</translation>
    </message>
    <message>
        <source>Too many devices are connected to this timer</source>
        <translation>連線到此計時器的裝置過多</translation>
    </message>
    <message>
        <source>Vibrate</source>
        <extracomment>The view page&apos;s button that makes the phone vibrate at each new signal.</extracomment>
        <translation>震動</translation>
    </message>
    <message>
        <source>Message to the speaker</source>
        <extracomment>The control page&apos;s part that sends a message shown large to the speaker.</extracomment>
        <translation>給講者的訊息</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>The control page&apos;s button that shows the text typed beside it to the speaker.</extracomment>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Clear message</source>
        <translation>清除訊息</translation>
    </message>
    <message>
        <source>The message was not shown</source>
        <translation>訊息未顯示</translation>
    </message>
</context>
<context>
    <name>LecternPageWindow</name>
    <message>
        <source>Stop sharing</source>
        <translation>停止分享</translation>
    </message>
    <message>
        <source>Lecternlamp lectern page</source>
        <translation>Lecternlamp 講台頁面</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>網路</translation>
    </message>
    <message>
        <source>&amp;Network:</source>
        <translation>網路(&amp;N)：</translation>
    </message>
    <message>
        <source>Speaker&apos;s view</source>
        <translation>講者畫面</translation>
    </message>
    <message>
        <source>Open it on the phone or tablet at the lectern; a tap makes it full-screen.</source>
        <translation>請在講台上的手機或平板電腦開啟；輕觸一下即可全螢幕顯示。</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>Runs the timer: give it only to the one who times the meeting.</source>
        <translation>可操作計時器：只提供給本次例會的計時員。</translation>
    </message>
    <message>
        <source>Overlay for a streaming tool on this computer:</source>
        <translation>供這台電腦上的直播軟體使用的疊加畫面：</translation>
    </message>
    <message>
        <source>No device connected</source>
        <translation>沒有已連線的裝置</translation>
    </message>
    <message>
        <source>This computer is on no network, so no phone can reach the pages: join the room&apos;s network (or a phone&apos;s hotspot). Until then the pages open only on this computer.</source>
        <translation>這台電腦沒有連上任何網路，因此手機無法開啟這些頁面：請連上會場的網路（或手機的無線熱點）。在此之前，這些頁面只能在這台電腦上開啟。</translation>
    </message>
    <message>
        <source>The timer is shared on this computer&apos;s network, on port %1. Devices on the same network open the pages below.</source>
        <translation>計時器已在這台電腦所在網路的連接埠 %1 上分享。同一網路中的裝置可以開啟下方的頁面。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>QR code of %1</source>
        <translation>%1 的 QR 碼</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) connected</source>
        <translation>
            <numerusform>已連線 %n 個裝置</numerusform>
        </translation>
    </message>
    <message>
        <source>Ends the sharing and closes the window (Esc)</source>
        <translation>停止分享並關閉視窗（Esc）</translation>
    </message>
</context>
<context>
    <name>LecternServer</name>
    <message>
        <source>The lectern page cannot listen on port %1: %2</source>
        <translation>講台頁面無法在連接埠 %1 上接聽：%2</translation>
    </message>
    <message>
        <source>The lectern page cannot listen on any port from %1 to %2: %3</source>
        <translation>講台頁面無法在 %1 到 %2 的任何連接埠上接聽：%3</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Speeches</source>
        <extracomment>The main window&apos;s controls keep their size in every language: keep each caption about as short as the English. This heading is over the ranges of the prepared speeches.</extracomment>
        <translation>備稿演講</translation>
    </message>
    <message>
        <source>c</source>
        <extracomment>The one-letter button that changes the window&apos;s colours: the first letter of &quot;colour&quot;.</extracomment>
        <translation>色</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>講評</translation>
    </message>
    <message>
        <source>Table Topics</source>
        <extracomment>The heading of the range for the short improvised speeches on a topic given at the meeting.</extracomment>
        <translation>即席演講</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Min</source>
        <extracomment>Above the field of the manual range&apos;s minimum, in minutes.</extracomment>
        <translation>最短</translation>
    </message>
    <message>
        <source>Max</source>
        <extracomment>Above the field of the manual range&apos;s maximum, in minutes.</extracomment>
        <translation>最長</translation>
    </message>
    <message>
        <source>Rule</source>
        <extracomment>What a screen reader calls the line that divides the range panel from the settings below it.</extracomment>
        <translation>分隔線</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <extracomment>May take two lines.</extracomment>
        <translation>播放音效</translation>
    </message>
    <message>
        <source>PMA</source>
        <extracomment>Post Maximum Applause: the seconds after the maximum at which the applause sounds.</extracomment>
        <translation>掌聲</translation>
    </message>
    <message>
        <source>T-Report</source>
        <extracomment>Opens the timer report.</extracomment>
        <translation>計時報告</translation>
    </message>
    <message>
        <source>Record Times</source>
        <extracomment>When checked, Stop asks for the speaker&apos;s name and adds the time to the report.</extracomment>
        <translation>記錄時間</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>CntDown</source>
        <extracomment>Count down: starts a count-down of ten seconds.</extracomment>
        <translation>倒數計時</translation>
    </message>
    <message>
        <source>15 - 20 minutes</source>
        <translation>15 - 20 分鐘</translation>
    </message>
    <message>
        <source>12 - 15 minutes</source>
        <translation>12 - 15 分鐘</translation>
    </message>
    <message>
        <source>10 - 12 minutes</source>
        <translation>10 - 12 分鐘</translation>
    </message>
    <message>
        <source>08 - 10 minutes</source>
        <translation>08 - 10 分鐘</translation>
    </message>
    <message>
        <source>06 - 08 minutes</source>
        <translation>06 - 08 分鐘</translation>
    </message>
    <message>
        <source>05 - 07 minutes</source>
        <translation>05 - 07 分鐘</translation>
    </message>
    <message>
        <source>04 - 06 minutes</source>
        <translation>04 - 06 分鐘</translation>
    </message>
    <message>
        <source>02 - 03 minutes</source>
        <translation>02 - 03 分鐘</translation>
    </message>
    <message>
        <source>01 - 02 minutes</source>
        <translation>01 - 02 分鐘</translation>
    </message>
    <message>
        <source>Green lamp</source>
        <translation>綠燈</translation>
    </message>
    <message>
        <source>Yellow lamp</source>
        <translation>黃燈</translation>
    </message>
    <message>
        <source>Red lamp</source>
        <translation>紅燈</translation>
    </message>
    <message>
        <source>idle</source>
        <extracomment>What a screen reader says of a signal lamp that is dark.</extracomment>
        <translation>熄滅</translation>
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
        <translation>記錄時間</translation>
    </message>
    <message>
        <source>Enter Spearker&apos;s Name</source>
        <translation>請輸入講者姓名</translation>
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
        <translation>計時報告</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>The type of file the report is saved as: plain text.</extracomment>
        <translation>文字檔</translation>
    </message>
</context>
<context>
    <name>SpeakerMessage</name>
    <message>
        <source>Wrap up</source>
        <extracomment>A ready message shown large to the speaker: time to come to the end.</extracomment>
        <translation>請收尾</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>A ready message shown large to the speaker: the time is up.</extracomment>
        <translation>時間到</translation>
    </message>
    <message>
        <source>Louder</source>
        <extracomment>A ready message shown large to the speaker: the room cannot hear well.</extracomment>
        <translation>請大聲一點</translation>
    </message>
    <message>
        <source>Slow down</source>
        <extracomment>A ready message shown large to the speaker: speak more slowly.</extracomment>
        <translation>請放慢語速</translation>
    </message>
    <message>
        <source>The message is empty: type a few words</source>
        <translation>訊息是空的：請輸入幾個字</translation>
    </message>
    <message>
        <source>The message is too long: at most %1 characters</source>
        <extracomment>%1 is the most characters a message may have (80).</extracomment>
        <translation>訊息太長：最多 %1 個字元</translation>
    </message>
    <message>
        <source>The message cannot hold a line break, a tab or another control character</source>
        <translation>訊息不能包含換行字元、定位字元或其他控制字元</translation>
    </message>
    <message>
        <source>There is no such ready message</source>
        <translation>沒有這則預設訊息</translation>
    </message>
</context>
<context>
    <name>SpeakerMessageDialog</name>
    <message>
        <source>Message to the speaker</source>
        <translation>給講者的訊息</translation>
    </message>
    <message>
        <source>&amp;Own message (at most %1 characters):</source>
        <translation>自訂訊息（最多 %1 個字元）(&amp;O)：</translation>
    </message>
    <message>
        <source>Own message</source>
        <translation>自訂訊息</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>顯示(&amp;S)</translation>
    </message>
</context>
<context>
    <name>SpeakerView</name>
    <message>
        <source>Lecternlamp speaker view</source>
        <translation>Lecternlamp 講者畫面</translation>
    </message>
    <message>
        <source>Speaker view</source>
        <translation>講者畫面</translation>
    </message>
    <message>
        <source>green</source>
        <extracomment>What a screen reader says of the view&apos;s colour.</extracomment>
        <translation>綠色</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黃色</translation>
    </message>
    <message>
        <source>red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>none</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>Written beside a circle above the speaker view&apos;s clock when it is green.</extracomment>
        <translation>綠</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>Written beside a triangle above the speaker view&apos;s clock when it is yellow.</extracomment>
        <translation>黃</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Written beside a square above the speaker view&apos;s clock when it is red.</extracomment>
        <translation>紅</translation>
    </message>
    <message>
        <source>Signal &amp;names and shapes</source>
        <translation>訊號名稱與形狀(&amp;N)</translation>
    </message>
    <message>
        <source>Keep &amp;above other windows</source>
        <translation>保持在其他視窗之上(&amp;A)</translation>
    </message>
    <message>
        <source>Message to the speaker</source>
        <extracomment>What a screen reader says the speaker view&apos;s message is; its name is the message itself.</extracomment>
        <translation>給講者的訊息</translation>
    </message>
    <message>
        <source>&amp;Message to the speaker</source>
        <translation>給講者的訊息(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Own message…</source>
        <translation>自訂訊息(&amp;O)…</translation>
    </message>
    <message>
        <source>&amp;Clear message</source>
        <translation>清除訊息(&amp;C)</translation>
    </message>
</context>
<context>
    <name>SpokenSignal</name>
    <message>
        <source>The speech service does not answer: speech-dispatcher and a voice for it (espeak-ng) are needed.</source>
        <translation>語音服務沒有回應：需要 speech-dispatcher 及其語音 (espeak-ng)。</translation>
    </message>
    <message>
        <source>Qt&apos;s speech plugin is not installed (qt6-speech-speechd-plugin).</source>
        <translation>未安裝 Qt 的語音外掛程式 (qt6-speech-speechd-plugin)。</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>Spoken aloud by the computer&apos;s voice when the green lamp lights.</extracomment>
        <translation>綠燈</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>Spoken aloud by the computer&apos;s voice when the yellow lamp lights.</extracomment>
        <translation>黃燈</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Spoken aloud by the computer&apos;s voice when the red lamp lights.</extracomment>
        <translation>紅燈</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language of this translation as a locale names it (de, fr, pt_BR, zh_CN…): the computer&apos;s voice that speaks the signals is chosen by it.</extracomment>
        <translation>zh_TW</translation>
    </message>
    <message>
        <source>The Windows version of Lecternlamp has no voice.</source>
        <translation>Windows 版 Lecternlamp 沒有語音。</translation>
    </message>
</context>
</TS>
