<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Dedicated to the members of the Lantern Hill Speakers Club</source>
        <extracomment>The club&apos;s name stays as it is.</extracomment>
        <translation>Lantern Hill Speakers Clubの会員の皆さんに捧げます</translation>
    </message>
    <message>
        <source>Podiumcrafts International does not endorse, license, approve or have any 
other association with this software.  While this software may carry the 
Podiumcrafts logo, it is for graphical use only and implies no association.  </source>
        <extracomment>A paragraph of the help. Its line breaks and the blanks at their ends may be left out: the window wraps the lines.</extracomment>
        <translation>Podiumcrafts Internationalは、このソフトウェアを推奨、認可、承認しておらず、その他いかなる関係もありません。このソフトウェアにはPodiumcraftsのロゴが表示されることがありますが、図案として使っているだけで、何らかの関係を示すものではありません。</translation>
    </message>
    <message>
        <source>Lecternlamp is for practicing or for use in Podiumcraft meetings.  The 
software if small and fully self contained.  It offers preset times for the 
standard steps of the Podiumcrafts program, allows manual entry, 
supports sounds and applause.</source>
        <translation>Lecternlampは、スピーチの練習にも、Podiumcraftの例会での計時にも使えます。小さなソフトウェアで、ほかに何も必要としません。Podiumcraftsの教育プログラムにある標準的なスピーチの時間があらかじめ用意されているほか、時間を手動で入力することもでき、合図の音や拍手も鳴らせます。</translation>
    </message>
    <message>
        <source>Usage is very simple - simply select a time step and press [Start].  
Pressing [Start] resets the timer.</source>
        <translation>使い方はとても簡単です。時間範囲を選んで[開始]を押すだけです。[開始]を押すとタイマーはリセットされます。</translation>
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
        <translation>各時間範囲には、その範囲の最短時間と最長時間が表示されます。たとえば即興スピーチ（テーブルトピックス）には「01 - 02 分」という項目があります。これは、話す時間を最短1分、最長2分とするという意味です。時計が1分に達すると緑のランプが点灯し、音が有効なら1 kHzの音が鳴ります。最短時間と最長時間の中間（この例では1分30秒）で黄色のランプが点灯し、音が有効なら2 kHzの音が鳴ります。最長時間（この例では2分）に達すると赤のランプが点灯し、音が有効なら終了の音が鳴ります。さらに音が有効なら、カウンターが最長時間に「拍手」欄（PMA、Post Maximum Applause：最長時間の後の拍手）に入力した秒数を足した時間に達したところで拍手が鳴ります。この秒数の初期値は15秒です。</translation>
    </message>
    <message>
        <source>Record Times: If this is checked you will be prompted for a Speakers 
Name each time you press the stop button.  The Speakers Name and 
current 
time will be added to the Timer Report. Press the T-Report button to view 
the complete Timer Report and to Print or Save it.  Target times are shown 
after the actual time as  [min/max].  The Time Report window is &apos;active&apos; so 
text can be added or edited before printing/saving.</source>
        <translation>時間を記録：これにチェックを入れると、停止ボタンを押すたびにスピーカーの名前を尋ねられます。スピーカーの名前とその時点の時間が計時報告に追加されます。[計時報告]ボタンを押すと計時報告の全体が表示され、印刷や保存ができます。目標時間は実際の時間の後に[最短/最長]の形で表示されます。計時報告のウィンドウは編集できるので、印刷や保存の前に文章を追加したり直したりできます。</translation>
    </message>
    <message>
        <source>Hints: </source>
        <translation>ヒント：</translation>
    </message>
    <message>
        <source>[F1] - Starts &amp; Stops Timer</source>
        <translation>[F1] - タイマーを開始・停止します</translation>
    </message>
    <message>
        <source>[F2] - Reset Timer to Zero if it is stopped</source>
        <translation>[F2] - 停止中ならタイマーを0にリセットします</translation>
    </message>
    <message>
        <source>[F3] - Starts 10 second count down timer, if timer is stopped</source>
        <translation>[F3] - 停止中なら10秒の秒読みを始めます</translation>
    </message>
    <message>
        <source>[F4] - Moves Timer Steps</source>
        <translation>[F4] - 次の時間範囲に移ります</translation>
    </message>
    <message>
        <source>The Spacebar may be used to restart timer.</source>
        <translation>スペースキーでもタイマーを再スタートできます。</translation>
    </message>
    <message>
        <source>If Sound is enabled, applause will sound when the clock reaches maximum 
time + PMA (PMA is in seconds).</source>
        <translation>音が有効なら、時計が最長時間＋「拍手」欄の秒数に達したときに拍手が鳴ります。</translation>
    </message>
    <message>
        <source>When the timer is stopped you can RIGHT click on a light to light it and 
play the sound for that light.</source>
        <translation>タイマーが停止しているときにランプを「右」クリックすると、そのランプが点灯し、そのランプの音が鳴ります。</translation>
    </message>
    <message>
        <source>Email and Suggestions (and/or any positive comments) are welcomed. </source>
        <translation>メールやご提案（励ましのお言葉も）をお待ちしています。</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source> Visit Me Online </source>
        <extracomment>The link to the author&apos;s web site; keep a blank at each end, they pad the underline.</extracomment>
        <translation> 作者のウェブサイト </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>AgendaFile</name>
    <message>
        <source>a quoted field is not closed before the end of the file</source>
        <translation>引用符で始まるフィールドがファイルの終わりまでに閉じられていません</translation>
    </message>
    <message>
        <source>the range &quot;%1&quot; is not a range of minutes such as &quot;5 - 7&quot;</source>
        <translation>時間範囲「%1」は「5 - 7」のような分の範囲ではありません</translation>
    </message>
    <message>
        <source>the seconds &quot;%1&quot; are not a whole number of seconds</source>
        <translation>秒数「%1」は整数の秒数ではありません</translation>
    </message>
    <message>
        <source>the time &quot;%1&quot; is not a time such as &quot;05:42&quot;</source>
        <translation>時間「%1」は「05:42」のような時間ではありません</translation>
    </message>
    <message>
        <source>the signal &quot;%1&quot; is not one of none, green, yellow or red</source>
        <translation>合図「%1」はnone、green、yellow、redのいずれでもありません</translation>
    </message>
    <message>
        <source>the correction &quot;%1&quot; is not a number of seconds such as &quot;+10&quot; or &quot;-5&quot;</source>
        <translation>補正「%1」は「+10」や「-5」のような秒数ではありません</translation>
    </message>
    <message>
        <source>the start &quot;%1&quot; is not a date and time such as &quot;2024-05-17 19:30:00&quot;</source>
        <translation>開始時刻「%1」は「2024-05-17 19:30:00」のような日時ではありません</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB</source>
        <translation>ファイルが%1 MiBを超えています</translation>
    </message>
    <message>
        <source>this is not a text file</source>
        <translation>テキストファイルではありません</translation>
    </message>
    <message>
        <source>the planned start &quot;%1&quot; is not a time of day such as &quot;19:30&quot;</source>
        <translation>予定開始「%1」は「19:30」のような時刻ではありません</translation>
    </message>
</context>
<context>
    <name>AgendaModel</name>
    <message>
        <source>%1 (%2 s)</source>
        <comment>a time and the corrections made to the clock</comment>
        <translation>%1（%2秒）</translation>
    </message>
    <message>
        <source>green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>no</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>役割</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>時間範囲</translation>
    </message>
    <message>
        <source>No grace below</source>
        <translation>最短側の猶予なし</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>合図</translation>
    </message>
    <message>
        <source>Qualified</source>
        <translation>資格あり</translation>
    </message>
    <message>
        <source>opening of the agenda</source>
        <translation>アジェンダを開く操作</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>recorded time</source>
        <translation>記録した時間</translation>
    </message>
    <message>
        <source>name given at the prompt</source>
        <translation>名前入力で確定した名前</translation>
    </message>
    <message>
        <source>change of &quot;no grace below&quot;</source>
        <translation>「最短側の猶予なし」の変更</translation>
    </message>
    <message>
        <source>edit of name</source>
        <translation>名前の編集</translation>
    </message>
    <message>
        <source>edit of role</source>
        <translation>役割の編集</translation>
    </message>
    <message>
        <source>edit of range</source>
        <translation>時間範囲の編集</translation>
    </message>
    <message>
        <source>new row</source>
        <translation>新しい行</translation>
    </message>
    <message>
        <source>removal of row</source>
        <translation>行の削除</translation>
    </message>
    <message>
        <source>move of row</source>
        <translation>行の移動</translation>
    </message>
    <message>
        <source>Planned</source>
        <comment>the planned start of a speech, a time of day</comment>
        <translation>予定</translation>
    </message>
    <message>
        <source>edit of planned start</source>
        <translation>予定開始の編集</translation>
    </message>
</context>
<context>
    <name>AgendaWindow</name>
    <message>
        <source>&amp;Next speaker</source>
        <translation>次のスピーカー(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>追加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>上へ(&amp;U)</translation>
    </message>
    <message>
        <source>Do&amp;wn</source>
        <translation>下へ(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>開く(&amp;O)…</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>保存(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>エクスポート(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;Contest rules</source>
        <translation>コンテストのルール(&amp;C)</translation>
    </message>
    <message>
        <source>−5 s</source>
        <translation>−5秒</translation>
    </message>
    <message>
        <source>+5 s</source>
        <translation>+5秒</translation>
    </message>
    <message>
        <source>Lecternlamp agenda</source>
        <translation>Lecternlamp アジェンダ</translation>
    </message>
    <message>
        <source>Table Topics</source>
        <translation>即興スピーチ</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>アジェンダ</translation>
    </message>
    <message>
        <source>Makes the next row the speaker&apos;s and selects its range (F8)</source>
        <translation>次の行の人をスピーカーにし、その時間範囲を選びます（F8）</translation>
    </message>
    <message>
        <source>Inserts rows copied from a spreadsheet after the selected row (Ctrl+V)</source>
        <translation>表計算ソフトからコピーした行を、選択中の行の後に挿入します（Ctrl+V）</translation>
    </message>
    <message>
        <source> s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Grace</source>
        <translation>猶予</translation>
    </message>
    <message>
        <source>&amp;Grace:</source>
        <translation>猶予(&amp;G)：</translation>
    </message>
    <message>
        <source>Clock:</source>
        <translation>時計：</translation>
    </message>
    <message>
        <source>Clock corrected: %1 s since Start.</source>
        <translation>時計を補正しました：開始から%1秒。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a range: type a preset such as &quot;05 - 07 minutes&quot;, minutes such as &quot;3 - 4&quot; (a minimum up to 60, a maximum up to 120), or nothing for the main window&apos;s range.</source>
        <translation>「%1」は時間範囲ではありません。「05 - 07 minutes」のような既定の範囲か、「3 - 4」のような分の範囲（最短は60まで、最長は120まで）を入力してください。何も入力しなければメインウィンドウの時間範囲を使います。</translation>
    </message>
    <message>
        <source>The range of %1 could not be selected on the main window.</source>
        <translation>%1の時間範囲をメインウィンドウで選べませんでした。</translation>
    </message>
    <message>
        <source>Next: %1, %2.</source>
        <translation>次：%1、%2。</translation>
    </message>
    <message>
        <source>Next: %1, on the range the main window shows.</source>
        <translation>次：%1、メインウィンドウに表示中の時間範囲で。</translation>
    </message>
    <message>
        <source>Line %1 not read: %2.</source>
        <translation>%1行目は読み込めませんでした：%2。</translation>
    </message>
    <message>
        <source>Agendas (*.csv *.txt)</source>
        <translation>アジェンダ (*.csv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>The times of this meeting have not been saved or exported. Replace the agenda and lose them?</source>
        <translation>この例会の時間は保存もエクスポートもされていません。アジェンダを置き換えて、これらの時間を破棄しますか？</translation>
    </message>
    <message>
        <source>Open agenda</source>
        <translation>アジェンダを開く</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;. %2</source>
        <translation>「%1」を開けません。%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 MB: it is no agenda</source>
        <translation>「%1」は%2 MBを超えています：アジェンダではありません</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>%1行目：%2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;. %2</source>
        <translation>「%1」を保存できません。%2</translation>
    </message>
    <message>
        <source>agenda.csv</source>
        <translation>アジェンダ.csv</translation>
    </message>
    <message>
        <source>Save agenda</source>
        <translation>アジェンダを保存</translation>
    </message>
    <message>
        <source>Agenda saved to &quot;%1&quot;.</source>
        <translation>アジェンダを「%1」に保存しました。</translation>
    </message>
    <message>
        <source>meeting.csv</source>
        <translation>例会.csv</translation>
    </message>
    <message>
        <source>Export the meeting</source>
        <translation>例会をエクスポート</translation>
    </message>
    <message>
        <source>Meeting exported to &quot;%1&quot;.</source>
        <translation>例会を「%1」にエクスポートしました。</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) pasted.</source>
        <translation>
            <numerusform>%n行を貼り付けました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) read from &quot;%1&quot;.</source>
        <translation>
            <numerusform>「%1」から%n行を読み込みました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %n more line(s).</source>
        <translation>
            <numerusform>…ほかに%n行あります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of &quot;%1&quot; could not be read; the agenda has the rows of the others.</source>
        <translation>
            <numerusform>「%1」の%n行を読み込めませんでした。アジェンダにはそれ以外の行が入っています。</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves the running clock back by 5 seconds (Ctrl+Down)</source>
        <translation>動いている時計を5秒戻します（Ctrl+Down）</translation>
    </message>
    <message>
        <source>Moves the running clock forward by 5 seconds (Ctrl+Up)</source>
        <translation>動いている時計を5秒進めます（Ctrl+Up）</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <comment>what is undone, such as &quot;edit of name&quot;</comment>
        <translation>元に戻す: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <comment>what is redone, such as &quot;edit of name&quot;</comment>
        <translation>やり直す: %1</translation>
    </message>
    <message>
        <source>opening of &quot;%1&quot;</source>
        <translation>「%1」を開く操作</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>予定</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time of day: type a planned start such as &quot;19:30&quot;, or nothing.</source>
        <translation>「%1」は時刻ではありません：「19:30」のような予定開始を入力するか、空にしてください。</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1分%2秒</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1分</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>%1 behind plan.</source>
        <translation>予定より%1遅れ。</translation>
    </message>
    <message>
        <source>%1 ahead of plan.</source>
        <translation>予定より%1早い。</translation>
    </message>
    <message>
        <source>On plan.</source>
        <translation>予定どおり。</translation>
    </message>
    <message>
        <source>Planned end %1, expected end %2.</source>
        <translation>予定終了 %1、見込み終了 %2。</translation>
    </message>
</context>
<context>
    <name>ClockPanelMenu</name>
    <message>
        <source>&amp;Speaker view</source>
        <translation>スピーカー表示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Lectern page on phones…</source>
        <translation>スマートフォン用の演台ページ(&amp;L)…</translation>
    </message>
    <message>
        <source>Meeting &amp;agenda…</source>
        <translation>例会のアジェンダ(&amp;A)…</translation>
    </message>
    <message>
        <source>Clock &amp;forward 5 s</source>
        <translation>時計を5秒進める(&amp;F)</translation>
    </message>
    <message>
        <source>Clock &amp;back 5 s</source>
        <translation>時計を5秒戻す(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Blank speaker view</source>
        <translation>スピーカー表示を黒くする(&amp;B)</translation>
    </message>
    <message>
        <source>Right-click or Shift+F10: speaker view, lectern page, agenda, clock correction, message to the speaker</source>
        <translation>右クリックまたは Shift+F10: スピーカー表示、演台ページ、アジェンダ、時計の補正、スピーカーへのメッセージ</translation>
    </message>
    <message>
        <source>&amp;Next speaker</source>
        <translation>次のスピーカー(&amp;N)</translation>
    </message>
    <message>
        <source>Signal names and shapes on the speaker view</source>
        <translation>スピーカー表示に信号の名前と形を表示</translation>
    </message>
    <message>
        <source>&amp;Clear message</source>
        <translation>メッセージを消す(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Message to the speaker…</source>
        <translation>スピーカーへのメッセージ(&amp;M)…</translation>
    </message>
    <message>
        <source>Signals spoken aloud</source>
        <translation>信号を音声で読み上げ</translation>
    </message>
    <message>
        <source>The computer&apos;s voice says each signal as its lamp lights: green, yellow, red (F9)</source>
        <translation>ランプが点灯するたびに、コンピューターの音声が信号を読み上げます：緑、黄、赤 (F9)</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>The printer cannot begin the print job</source>
        <translation>プリンターで印刷ジョブを開始できません</translation>
    </message>
    <message>
        <source>The printer did not accept the print job</source>
        <translation>プリンターが印刷ジョブを受け付けませんでした</translation>
    </message>
    <message>
        <source>The print server did not take the report for printer &quot;%1&quot;: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 what the print server answered.</extracomment>
        <translation>印刷サーバーがプリンター「%1」への報告を受け付けませんでした：%2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason the system gives.</extracomment>
        <translation>ファイル「%1」を作成できません。%2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>ストリームの書き込みエラー</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>ファイルではなく名前付きパイプです</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>ファイルではなくソケットです</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>既定のプリンターが選択されていません</translation>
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
        <translation>このLecternlampには演台ページがインストールされていません（%2に%1が見つかりませんでした）。</translation>
    </message>
    <message>
        <source>The lectern page could not be loaded: %1</source>
        <translation>演台ページを読み込めませんでした：%1</translation>
    </message>
</context>
<context>
    <name>LecternPageSwitch</name>
    <message>
        <source>The timer&apos;s window is waiting for an answer</source>
        <translation>タイマーのウィンドウが応答を待っています</translation>
    </message>
</context>
<context>
    <name>LecternPageWeb</name>
    <message>
        <source>Connecting…</source>
        <translation>接続中…</translation>
    </message>
    <message>
        <source>No connection</source>
        <extracomment>The page on a phone has lost its link to the timer.</extracomment>
        <translation>接続されていません</translation>
    </message>
    <message>
        <source>If the laptop changed networks, scan the new code</source>
        <extracomment>Added under &quot;No connection&quot; when it lasts: the computer running the timer may have moved to another network, and its window then shows a new code for the phone to scan.</extracomment>
        <translation>ノートパソコンのネットワークが変わった場合は、新しいコードを読み取ってください</translation>
    </message>
    <message>
        <source>This address has expired: scan the new code</source>
        <translation>このアドレスは期限切れです。新しいコードを読み取ってください</translation>
    </message>
    <message>
        <source>No signal</source>
        <extracomment>Said by the page to a screen reader while no lamp is lit.</extracomment>
        <translation>シグナルなし</translation>
    </message>
    <message>
        <source>Too many taps: wait a moment</source>
        <translation>タップが多すぎます。少しお待ちください</translation>
    </message>
    <message>
        <source>This address can only show the timer</source>
        <translation>このアドレスではタイマーの表示のみできます</translation>
    </message>
    <message>
        <source>Colour names</source>
        <extracomment>The view page&apos;s button that writes the lit lamp&apos;s colour under the clock.</extracomment>
        <translation>色の名前</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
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
        <translation>リセット</translation>
    </message>
    <message>
        <source>Count-down</source>
        <translation>秒読み</translation>
    </message>
    <message>
        <source>Next range</source>
        <translation>次の時間範囲</translation>
    </message>
    <message>
        <source>%1–%2 min</source>
        <extracomment>The control page&apos;s range: %1 and %2 are its minimum and maximum in minutes.</extracomment>
        <translation>%1～%2分</translation>
    </message>
    <message>
        <source>Lecternlamp control</source>
        <translation>Lecternlamp 操作</translation>
    </message>
    <message>
        <source>Lecternlamp overlay</source>
        <translation>Lecternlamp オーバーレイ</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The code of this translation&apos;s language as web pages name it: de, ja, pt-BR, zh-Hans…</extracomment>
        <translation>ja</translation>
    </message>
    <message>
        <source>Too many devices are connected to this timer</source>
        <translation>このタイマーに接続している機器が多すぎます</translation>
    </message>
    <message>
        <source>Vibrate</source>
        <extracomment>The view page&apos;s button that makes the phone vibrate at each new signal.</extracomment>
        <translation>バイブレーション</translation>
    </message>
    <message>
        <source>Message to the speaker</source>
        <extracomment>The control page&apos;s part that sends a message shown large to the speaker.</extracomment>
        <translation>スピーカーへのメッセージ</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>The control page&apos;s button that shows the text typed beside it to the speaker.</extracomment>
        <translation>表示</translation>
    </message>
    <message>
        <source>Clear message</source>
        <translation>メッセージを消す</translation>
    </message>
    <message>
        <source>The message was not shown</source>
        <translation>メッセージは表示されませんでした</translation>
    </message>
</context>
<context>
    <name>LecternPageWindow</name>
    <message>
        <source>Stop sharing</source>
        <translation>共有を停止</translation>
    </message>
    <message>
        <source>Lecternlamp lectern page</source>
        <translation>Lecternlamp 演台ページ</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>&amp;Network:</source>
        <translation>ネットワーク(&amp;N)：</translation>
    </message>
    <message>
        <source>Speaker&apos;s view</source>
        <translation>スピーカー表示</translation>
    </message>
    <message>
        <source>Open it on the phone or tablet at the lectern; a tap makes it full-screen.</source>
        <translation>演台のスマートフォンかタブレットで開いてください。タップすると全画面表示になります。</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Runs the timer: give it only to the one who times the meeting.</source>
        <translation>タイマーを操作できます。例会の計時係にだけ渡してください。</translation>
    </message>
    <message>
        <source>Overlay for a streaming tool on this computer:</source>
        <translation>このコンピューターの配信ソフト用オーバーレイ：</translation>
    </message>
    <message>
        <source>No device connected</source>
        <translation>接続中の機器はありません</translation>
    </message>
    <message>
        <source>This computer is on no network, so no phone can reach the pages: join the room&apos;s network (or a phone&apos;s hotspot). Until then the pages open only on this computer.</source>
        <translation>このコンピューターはどのネットワークにも接続していないため、スマートフォンからページを開けません。会場のネットワーク（またはスマートフォンのテザリング）に接続してください。それまでは、ページはこのコンピューターでしか開けません。</translation>
    </message>
    <message>
        <source>The timer is shared on this computer&apos;s network, on port %1. Devices on the same network open the pages below.</source>
        <translation>タイマーはこのコンピューターのネットワークのポート%1で共有されています。同じネットワーク上の機器から下のページを開けます。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>QR code of %1</source>
        <translation>%1のQRコード</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) connected</source>
        <translation>
            <numerusform>%n台の機器が接続中</numerusform>
        </translation>
    </message>
    <message>
        <source>Ends the sharing and closes the window (Esc)</source>
        <translation>共有を停止してウィンドウを閉じます（Esc）</translation>
    </message>
</context>
<context>
    <name>LecternServer</name>
    <message>
        <source>The lectern page cannot listen on port %1: %2</source>
        <translation>演台ページはポート%1で待ち受けできません：%2</translation>
    </message>
    <message>
        <source>The lectern page cannot listen on any port from %1 to %2: %3</source>
        <translation>演台ページはポート%1～%2のどれでも待ち受けできません：%3</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Speeches</source>
        <extracomment>The main window&apos;s controls keep their size in every language: keep each caption about as short as the English. This heading is over the ranges of the prepared speeches.</extracomment>
        <translation>スピーチ</translation>
    </message>
    <message>
        <source>c</source>
        <extracomment>The one-letter button that changes the window&apos;s colours: the first letter of &quot;colour&quot;.</extracomment>
        <translation>色</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>論評</translation>
    </message>
    <message>
        <source>Table Topics</source>
        <extracomment>The heading of the range for the short improvised speeches on a topic given at the meeting.</extracomment>
        <translation>即興スピーチ</translation>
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
        <translation>区切り線</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <extracomment>May take two lines.</extracomment>
        <translation>音を出す</translation>
    </message>
    <message>
        <source>PMA</source>
        <extracomment>Post Maximum Applause: the seconds after the maximum at which the applause sounds.</extracomment>
        <translation>拍手</translation>
    </message>
    <message>
        <source>T-Report</source>
        <extracomment>Opens the timer report.</extracomment>
        <translation>計時報告</translation>
    </message>
    <message>
        <source>Record Times</source>
        <extracomment>When checked, Stop asks for the speaker&apos;s name and adds the time to the report.</extracomment>
        <translation>時間を記録</translation>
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
        <translation>秒読み</translation>
    </message>
    <message>
        <source>15 - 20 minutes</source>
        <translation>15 - 20 分</translation>
    </message>
    <message>
        <source>12 - 15 minutes</source>
        <translation>12 - 15 分</translation>
    </message>
    <message>
        <source>10 - 12 minutes</source>
        <translation>10 - 12 分</translation>
    </message>
    <message>
        <source>08 - 10 minutes</source>
        <translation>08 - 10 分</translation>
    </message>
    <message>
        <source>06 - 08 minutes</source>
        <translation>06 - 08 分</translation>
    </message>
    <message>
        <source>05 - 07 minutes</source>
        <translation>05 - 07 分</translation>
    </message>
    <message>
        <source>04 - 06 minutes</source>
        <translation>04 - 06 分</translation>
    </message>
    <message>
        <source>02 - 03 minutes</source>
        <translation>02 - 03 分</translation>
    </message>
    <message>
        <source>01 - 02 minutes</source>
        <translation>01 - 02 分</translation>
    </message>
    <message>
        <source>Green lamp</source>
        <translation>緑のランプ</translation>
    </message>
    <message>
        <source>Yellow lamp</source>
        <translation>黄色のランプ</translation>
    </message>
    <message>
        <source>Red lamp</source>
        <translation>赤のランプ</translation>
    </message>
    <message>
        <source>idle</source>
        <extracomment>What a screen reader says of a signal lamp that is dark.</extracomment>
        <translation>消灯</translation>
    </message>
    <message>
        <source>armed</source>
        <extracomment>What a screen reader says of a signal lamp that is hatched: it will light at the next signal.</extracomment>
        <translation>点灯待ち</translation>
    </message>
    <message>
        <source>lit</source>
        <extracomment>What a screen reader says of a signal lamp that is lit.</extracomment>
        <translation>点灯</translation>
    </message>
</context>
<context>
    <name>NamePrompt</name>
    <message>
        <source>Record Time</source>
        <extracomment>The prompt&apos;s title, then its question; the English question keeps a slip that earlier versions showed: translate it as &quot;Enter the speaker&apos;s name&quot;.</extracomment>
        <translation>時間を記録</translation>
    </message>
    <message>
        <source>Enter Spearker&apos;s Name</source>
        <translation>スピーカーの名前を入力してください</translation>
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
        <translation>印刷</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>The type of file the report is saved as: plain text.</extracomment>
        <translation>テキスト</translation>
    </message>
</context>
<context>
    <name>SpeakerMessage</name>
    <message>
        <source>Wrap up</source>
        <extracomment>A ready message shown large to the speaker: time to come to the end.</extracomment>
        <translation>まとめてください</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>A ready message shown large to the speaker: the time is up.</extracomment>
        <translation>時間です</translation>
    </message>
    <message>
        <source>Louder</source>
        <extracomment>A ready message shown large to the speaker: the room cannot hear well.</extracomment>
        <translation>もっと大きな声で</translation>
    </message>
    <message>
        <source>Slow down</source>
        <extracomment>A ready message shown large to the speaker: speak more slowly.</extracomment>
        <translation>もっとゆっくり</translation>
    </message>
    <message>
        <source>The message is empty: type a few words</source>
        <translation>メッセージが空です: いくつか言葉を入力してください</translation>
    </message>
    <message>
        <source>The message is too long: at most %1 characters</source>
        <extracomment>%1 is the most characters a message may have (80).</extracomment>
        <translation>メッセージが長すぎます: 最大 %1 文字です</translation>
    </message>
    <message>
        <source>The message cannot hold a line break, a tab or another control character</source>
        <translation>メッセージに改行、タブ、その他の制御文字は使えません</translation>
    </message>
    <message>
        <source>There is no such ready message</source>
        <translation>そのような定型メッセージはありません</translation>
    </message>
</context>
<context>
    <name>SpeakerMessageDialog</name>
    <message>
        <source>Message to the speaker</source>
        <translation>スピーカーへのメッセージ</translation>
    </message>
    <message>
        <source>&amp;Own message (at most %1 characters):</source>
        <translation>自由なメッセージ (最大 %1 文字)(&amp;O):</translation>
    </message>
    <message>
        <source>Own message</source>
        <translation>自由なメッセージ</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>表示(&amp;S)</translation>
    </message>
</context>
<context>
    <name>SpeakerView</name>
    <message>
        <source>Lecternlamp speaker view</source>
        <translation>Lecternlamp スピーカー表示</translation>
    </message>
    <message>
        <source>Speaker view</source>
        <translation>スピーカー表示</translation>
    </message>
    <message>
        <source>green</source>
        <extracomment>What a screen reader says of the view&apos;s colour.</extracomment>
        <translation>緑</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>Written beside a circle above the speaker view&apos;s clock when it is green.</extracomment>
        <translation>緑</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>Written beside a triangle above the speaker view&apos;s clock when it is yellow.</extracomment>
        <translation>黄</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Written beside a square above the speaker view&apos;s clock when it is red.</extracomment>
        <translation>赤</translation>
    </message>
    <message>
        <source>Signal &amp;names and shapes</source>
        <translation>信号の名前と形(&amp;N)</translation>
    </message>
    <message>
        <source>Keep &amp;above other windows</source>
        <translation>常に手前に表示(&amp;A)</translation>
    </message>
    <message>
        <source>Message to the speaker</source>
        <extracomment>What a screen reader says the speaker view&apos;s message is; its name is the message itself.</extracomment>
        <translation>スピーカーへのメッセージ</translation>
    </message>
    <message>
        <source>&amp;Message to the speaker</source>
        <translation>スピーカーへのメッセージ(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Own message…</source>
        <translation>自由なメッセージ(&amp;O)…</translation>
    </message>
    <message>
        <source>&amp;Clear message</source>
        <translation>メッセージを消す(&amp;C)</translation>
    </message>
</context>
<context>
    <name>SpokenSignal</name>
    <message>
        <source>The speech service does not answer: speech-dispatcher and a voice for it (espeak-ng) are needed.</source>
        <translation>音声サービスが応答しません：speech-dispatcher とその音声 (espeak-ng) が必要です。</translation>
    </message>
    <message>
        <source>Qt&apos;s speech plugin is not installed (qt6-speech-speechd-plugin).</source>
        <translation>Qt の音声プラグインがインストールされていません (qt6-speech-speechd-plugin)。</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>Spoken aloud by the computer&apos;s voice when the green lamp lights.</extracomment>
        <translation>みどり</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>Spoken aloud by the computer&apos;s voice when the yellow lamp lights.</extracomment>
        <translation>きいろ</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Spoken aloud by the computer&apos;s voice when the red lamp lights.</extracomment>
        <translation>あか</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language of this translation as a locale names it (de, fr, pt_BR, zh_CN…): the computer&apos;s voice that speaks the signals is chosen by it.</extracomment>
        <translation>ja</translation>
    </message>
    <message>
        <source>The Windows version of Lecternlamp has no voice.</source>
        <translation>Windows 版の Lecternlamp には音声がありません。</translation>
    </message>
</context>
</TS>
