<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Dedicated to the members of the Lantern Hill Speakers Club</source>
        <extracomment>The club&apos;s name stays as it is.</extracomment>
        <translation>مُهدى إلى أعضاء Lantern Hill Speakers Club</translation>
    </message>
    <message>
        <source>Podiumcrafts International does not endorse, license, approve or have any 
other association with this software.  While this software may carry the 
Podiumcrafts logo, it is for graphical use only and implies no association.  </source>
        <extracomment>A paragraph of the help. Its line breaks and the blanks at their ends may be left out: the window wraps the lines.</extracomment>
        <translation>لا تُقرّ Podiumcrafts International هذا البرنامج ولا تمنحه أي ترخيص ولا توافق عليه، وليست لها أي صلة أخرى به. وإن حمل هذا البرنامج شعار Podiumcrafts، فذلك لغرض رسومي فحسب، ولا يعني وجود أي صلة.</translation>
    </message>
    <message>
        <source>Lecternlamp is for practicing or for use in Podiumcraft meetings.  The 
software if small and fully self contained.  It offers preset times for the 
standard steps of the Podiumcrafts program, allows manual entry, 
supports sounds and applause.</source>
        <translation>برنامج Lecternlamp مخصّص للتدرّب أو لضبط الوقت في اجتماعات Podiumcraft. البرنامج صغير ومستقل تمامًا. يقدّم أوقاتًا مُعدّة مسبقًا للمراحل المعتادة في برنامج Podiumcrafts، ويتيح إدخال الوقت يدويًا، ويشغّل الإشارات الصوتية والتصفيق.</translation>
    </message>
    <message>
        <source>Usage is very simple - simply select a time step and press [Start].  
Pressing [Start] resets the timer.</source>
        <translation>الاستخدام بسيط جدًا: اختر نطاقًا زمنيًا واضغط [بدء]. الضغط على [بدء] يعيد المؤقت إلى الصفر.</translation>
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
        <translation>يبيّن كل نطاق الوقتين الأدنى والأقصى للكلمة. فمثلًا، نطاق المواضيع الارتجالية هو «01 - 02 دقيقة»: على المتحدث أن يتكلم دقيقة واحدة على الأقل ودقيقتين على الأكثر. عندما تبلغ الساعة دقيقة واحدة يضيء المصباح الأخضر، وإذا كان الصوت مفعّلًا تُسمع نغمة بتردد 1 كيلوهرتز. وفي منتصف المسافة بين الوقتين الأدنى والأقصى (هنا دقيقة و30 ثانية) يضيء المصباح الأصفر، وإذا كان الصوت مفعّلًا تُسمع نغمة بتردد 2 كيلوهرتز. وعند بلوغ الوقت الأقصى (هنا دقيقتان) يضيء المصباح الأحمر، وإذا كان الصوت مفعّلًا تُسمع نغمة النهاية. وإذا كان الصوت مفعّلًا أيضًا، يُسمع التصفيق عندما يبلغ العدّاد الوقت الأقصى مضافًا إليه الثواني المُدخلة في خانة PMA (التصفيق بعد الحد الأقصى). القيمة الافتراضية 15 ثانية.</translation>
    </message>
    <message>
        <source>Record Times: If this is checked you will be prompted for a Speakers 
Name each time you press the stop button.  The Speakers Name and 
current 
time will be added to the Timer Report. Press the T-Report button to view 
the complete Timer Report and to Print or Save it.  Target times are shown 
after the actual time as  [min/max].  The Time Report window is &apos;active&apos; so 
text can be added or edited before printing/saving.</source>
        <translation>تسجيل الوقت: إذا فعّلت هذا الخيار فسيُطلب منك اسم المتحدث في كل مرة تضغط فيها زر [إيقاف]. يُضاف اسم المتحدث والوقت المعروض إلى تقرير الوقت. اضغط زر [التقرير] لعرض تقرير الوقت كاملًا وطباعته أو حفظه. تظهر الأوقات المستهدفة بعد الوقت الفعلي بالشكل [الأدنى/الأقصى]. نص التقرير قابل للتحرير، فيمكنك إضافة نص أو تعديله قبل الطباعة أو الحفظ.</translation>
    </message>
    <message>
        <source>Hints: </source>
        <translation>تلميحات:</translation>
    </message>
    <message>
        <source>[F1] - Starts &amp; Stops Timer</source>
        <translation>[F1] - يبدأ المؤقت ويوقفه</translation>
    </message>
    <message>
        <source>[F2] - Reset Timer to Zero if it is stopped</source>
        <translation>[F2] - يعيد المؤقت إلى الصفر إذا كان متوقفًا</translation>
    </message>
    <message>
        <source>[F3] - Starts 10 second count down timer, if timer is stopped</source>
        <translation>[F3] - يبدأ عدًّا تنازليًا مدته 10 ثوانٍ إذا كان المؤقت متوقفًا</translation>
    </message>
    <message>
        <source>[F4] - Moves Timer Steps</source>
        <translation>[F4] - ينتقل إلى النطاق الزمني التالي</translation>
    </message>
    <message>
        <source>The Spacebar may be used to restart timer.</source>
        <translation>يعيد مفتاح المسافة تشغيل المؤقت من البداية.</translation>
    </message>
    <message>
        <source>If Sound is enabled, applause will sound when the clock reaches maximum 
time + PMA (PMA is in seconds).</source>
        <translation>إذا كان الصوت مفعّلًا، يُسمع التصفيق عندما تبلغ الساعة الوقت الأقصى + PMA (تُحسب PMA بالثواني).</translation>
    </message>
    <message>
        <source>When the timer is stopped you can RIGHT click on a light to light it and 
play the sound for that light.</source>
        <translation>عندما يكون المؤقت متوقفًا، يمكنك النقر بزر الفأرة الأيمن على مصباح لإضاءته وتشغيل الصوت الخاص به.</translation>
    </message>
    <message>
        <source>Email and Suggestions (and/or any positive comments) are welcomed. </source>
        <translation>أرحّب برسائلكم واقتراحاتكم (وبتعليقاتكم الإيجابية أيضًا!).</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source> Visit Me Online </source>
        <extracomment>The link to the author&apos;s web site; keep a blank at each end, they pad the underline.</extracomment>
        <translation> زُر صفحتي </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>AgendaFile</name>
    <message>
        <source>a quoted field is not closed before the end of the file</source>
        <translation>حقل بين علامتَي اقتباس لم يُغلق قبل نهاية الملف</translation>
    </message>
    <message>
        <source>the range &quot;%1&quot; is not a range of minutes such as &quot;5 - 7&quot;</source>
        <translation>النطاق «%1» ليس نطاقًا من الدقائق مثل «5 - 7»</translation>
    </message>
    <message>
        <source>the seconds &quot;%1&quot; are not a whole number of seconds</source>
        <translation>الثواني «%1» ليست عددًا صحيحًا من الثواني</translation>
    </message>
    <message>
        <source>the time &quot;%1&quot; is not a time such as &quot;05:42&quot;</source>
        <translation>الوقت «%1» ليس وقتًا مثل «05:42»</translation>
    </message>
    <message>
        <source>the signal &quot;%1&quot; is not one of none, green, yellow or red</source>
        <translation>الإشارة «%1» ليست واحدة من none أو green أو yellow أو red</translation>
    </message>
    <message>
        <source>the correction &quot;%1&quot; is not a number of seconds such as &quot;+10&quot; or &quot;-5&quot;</source>
        <translation>التصحيح «%1» ليس عددًا من الثواني مثل «+10» أو «-5»</translation>
    </message>
    <message>
        <source>the start &quot;%1&quot; is not a date and time such as &quot;2024-05-17 19:30:00&quot;</source>
        <translation>البداية «%1» ليست تاريخًا ووقتًا مثل «2024-05-17 19:30:00»</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB</source>
        <translation>حجم الملف أكبر من %1 ميبيبايت</translation>
    </message>
    <message>
        <source>this is not a text file</source>
        <translation>هذا ليس ملفًا نصيًا</translation>
    </message>
    <message>
        <source>the planned start &quot;%1&quot; is not a time of day such as &quot;19:30&quot;</source>
        <translation>بداية الخطة «%1» ليست وقتًا من اليوم مثل «19:30»</translation>
    </message>
</context>
<context>
    <name>AgendaModel</name>
    <message>
        <source>%1 (%2 s)</source>
        <comment>a time and the corrections made to the clock</comment>
        <translation>%1 (%2 ث)</translation>
    </message>
    <message>
        <source>green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>none</source>
        <translation>بلا إشارة</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>no</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>الدور</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>النطاق</translation>
    </message>
    <message>
        <source>No grace below</source>
        <translation>بلا سماح دون الأدنى</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>الإشارة</translation>
    </message>
    <message>
        <source>Qualified</source>
        <translation>مؤهَّل</translation>
    </message>
    <message>
        <source>opening of the agenda</source>
        <translation>فتح جدول الأعمال</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>recorded time</source>
        <translation>الوقت المسجَّل</translation>
    </message>
    <message>
        <source>name given at the prompt</source>
        <translation>الاسم المُدخل في نافذة الاسم</translation>
    </message>
    <message>
        <source>change of &quot;no grace below&quot;</source>
        <translation>تغيير «بلا سماح دون الأدنى»</translation>
    </message>
    <message>
        <source>edit of name</source>
        <translation>تعديل الاسم</translation>
    </message>
    <message>
        <source>edit of role</source>
        <translation>تعديل الدور</translation>
    </message>
    <message>
        <source>edit of range</source>
        <translation>تعديل النطاق</translation>
    </message>
    <message>
        <source>new row</source>
        <translation>صف جديد</translation>
    </message>
    <message>
        <source>removal of row</source>
        <translation>إزالة صف</translation>
    </message>
    <message>
        <source>move of row</source>
        <translation>نقل صف</translation>
    </message>
    <message>
        <source>Planned</source>
        <comment>the planned start of a speech, a time of day</comment>
        <translation>المخطط</translation>
    </message>
    <message>
        <source>edit of planned start</source>
        <translation>تعديل البداية المخططة</translation>
    </message>
</context>
<context>
    <name>AgendaWindow</name>
    <message>
        <source>&amp;Next speaker</source>
        <translation>المتحدث التالي (&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>إضافة (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>إزالة (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>لأعلى (&amp;U)</translation>
    </message>
    <message>
        <source>Do&amp;wn</source>
        <translation>لأسفل (&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>لصق (&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>فتح… (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>حفظ… (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>تصدير… (&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Contest rules</source>
        <translation>قواعد المسابقة (&amp;C)</translation>
    </message>
    <message>
        <source>−5 s</source>
        <translation>−5 ث</translation>
    </message>
    <message>
        <source>+5 s</source>
        <translation>+5 ث</translation>
    </message>
    <message>
        <source>Lecternlamp agenda</source>
        <translation>جدول أعمال Lecternlamp</translation>
    </message>
    <message>
        <source>Table Topics</source>
        <translation>المواضيع الارتجالية</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>جدول الأعمال</translation>
    </message>
    <message>
        <source>Makes the next row the speaker&apos;s and selects its range (F8)</source>
        <translation>يجعل الصف التالي صفَّ المتحدث ويختار نطاقه (F8)</translation>
    </message>
    <message>
        <source>Inserts rows copied from a spreadsheet after the selected row (Ctrl+V)</source>
        <translation>يُدرج بعد الصف المحدد صفوفًا منسوخة من جدول بيانات (Ctrl+V)</translation>
    </message>
    <message>
        <source> s</source>
        <translation> ث</translation>
    </message>
    <message>
        <source>Grace</source>
        <translation>مهلة السماح</translation>
    </message>
    <message>
        <source>&amp;Grace:</source>
        <translation>مهلة السماح (&amp;G):</translation>
    </message>
    <message>
        <source>Clock:</source>
        <translation>الساعة:</translation>
    </message>
    <message>
        <source>Clock corrected: %1 s since Start.</source>
        <translation>صُحّحت الساعة: %1 ث منذ البدء.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a range: type a preset such as &quot;05 - 07 minutes&quot;, minutes such as &quot;3 - 4&quot; (a minimum up to 60, a maximum up to 120), or nothing for the main window&apos;s range.</source>
        <translation>القيمة «%1» ليست نطاقًا: اكتب نطاقًا مُعدًّا مسبقًا مثل «05 - 07 minutes»، أو دقائق مثل «3 - 4» (حد أدنى حتى 60 وحد أقصى حتى 120)، أو اترك الخانة فارغة لاعتماد نطاق النافذة الرئيسية.</translation>
    </message>
    <message>
        <source>The range of %1 could not be selected on the main window.</source>
        <translation>تعذّر اختيار نطاق %1 في النافذة الرئيسية.</translation>
    </message>
    <message>
        <source>Next: %1, %2.</source>
        <translation>التالي: %1، %2.</translation>
    </message>
    <message>
        <source>Next: %1, on the range the main window shows.</source>
        <translation>التالي: %1، على النطاق المعروض في النافذة الرئيسية.</translation>
    </message>
    <message>
        <source>Line %1 not read: %2.</source>
        <translation>لم يُقرأ السطر %1: %2.</translation>
    </message>
    <message>
        <source>Agendas (*.csv *.txt)</source>
        <translation>جداول الأعمال (*.csv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>The times of this meeting have not been saved or exported. Replace the agenda and lose them?</source>
        <translation>لم تُحفظ أوقات هذا الاجتماع ولم تُصدَّر. هل تريد استبدال جدول الأعمال وفقدانها؟</translation>
    </message>
    <message>
        <source>Open agenda</source>
        <translation>فتح جدول أعمال</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;. %2</source>
        <translation>تعذّر فتح «%1». %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 MB: it is no agenda</source>
        <translation>حجم «%1» أكبر من %2 ميغابايت: ليس هذا جدول أعمال</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>السطر %1: %2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;. %2</source>
        <translation>تعذّر حفظ «%1». %2</translation>
    </message>
    <message>
        <source>agenda.csv</source>
        <translation>جدول-الأعمال.csv</translation>
    </message>
    <message>
        <source>Save agenda</source>
        <translation>حفظ جدول الأعمال</translation>
    </message>
    <message>
        <source>Agenda saved to &quot;%1&quot;.</source>
        <translation>حُفظ جدول الأعمال في «%1».</translation>
    </message>
    <message>
        <source>meeting.csv</source>
        <translation>الاجتماع.csv</translation>
    </message>
    <message>
        <source>Export the meeting</source>
        <translation>تصدير الاجتماع</translation>
    </message>
    <message>
        <source>Meeting exported to &quot;%1&quot;.</source>
        <translation>صُدِّر الاجتماع إلى «%1».</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) pasted.</source>
        <translation>
            <numerusform>لُصق %n صف.</numerusform>
            <numerusform>لُصق %n صف.</numerusform>
            <numerusform>لُصق %n صفّان.</numerusform>
            <numerusform>لُصقت %n صفوف.</numerusform>
            <numerusform>لُصق %n صفًّا.</numerusform>
            <numerusform>لُصق %n صف.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) read from &quot;%1&quot;.</source>
        <translation>
            <numerusform>قُرئ %n صف من «%1».</numerusform>
            <numerusform>قُرئ %n صف من «%1».</numerusform>
            <numerusform>قُرئ %n صفّان من «%1».</numerusform>
            <numerusform>قُرئت %n صفوف من «%1».</numerusform>
            <numerusform>قُرئ %n صفًّا من «%1».</numerusform>
            <numerusform>قُرئ %n صف من «%1».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %n more line(s).</source>
        <translation>
            <numerusform>… و%n سطر آخر.</numerusform>
            <numerusform>… و%n سطر آخر.</numerusform>
            <numerusform>… و%n سطران آخران.</numerusform>
            <numerusform>… و%n أسطر أخرى.</numerusform>
            <numerusform>… و%n سطرًا آخر.</numerusform>
            <numerusform>… و%n سطر آخر.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of &quot;%1&quot; could not be read; the agenda has the rows of the others.</source>
        <translation>
            <numerusform>تعذّرت قراءة %n سطر من «%1»؛ يضم جدول الأعمال صفوف الأسطر الأخرى.</numerusform>
            <numerusform>تعذّرت قراءة %n سطر من «%1»؛ يضم جدول الأعمال صفوف الأسطر الأخرى.</numerusform>
            <numerusform>تعذّرت قراءة %n سطرين من «%1»؛ يضم جدول الأعمال صفوف الأسطر الأخرى.</numerusform>
            <numerusform>تعذّرت قراءة %n أسطر من «%1»؛ يضم جدول الأعمال صفوف الأسطر الأخرى.</numerusform>
            <numerusform>تعذّرت قراءة %n سطرًا من «%1»؛ يضم جدول الأعمال صفوف الأسطر الأخرى.</numerusform>
            <numerusform>تعذّرت قراءة %n سطر من «%1»؛ يضم جدول الأعمال صفوف الأسطر الأخرى.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves the running clock back by 5 seconds (Ctrl+Down)</source>
        <translation>يُرجع الساعة الجارية 5 ثوانٍ إلى الوراء (Ctrl+Down)</translation>
    </message>
    <message>
        <source>Moves the running clock forward by 5 seconds (Ctrl+Up)</source>
        <translation>يقدّم الساعة الجارية 5 ثوانٍ إلى الأمام (Ctrl+Up)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <comment>what is undone, such as &quot;edit of name&quot;</comment>
        <translation>تراجع: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <comment>what is redone, such as &quot;edit of name&quot;</comment>
        <translation>إعادة: %1</translation>
    </message>
    <message>
        <source>opening of &quot;%1&quot;</source>
        <translation>فتح «%1»</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>الخطة</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time of day: type a planned start such as &quot;19:30&quot;, or nothing.</source>
        <translation>«%1» ليس وقتًا من اليوم: اكتب بداية مخططة مثل «19:30»، أو لا شيء.</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 د %2 ث</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 د</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>%1 behind plan.</source>
        <translation>متأخر عن الخطة بـ %1.</translation>
    </message>
    <message>
        <source>%1 ahead of plan.</source>
        <translation>متقدم على الخطة بـ %1.</translation>
    </message>
    <message>
        <source>On plan.</source>
        <translation>وفق الخطة.</translation>
    </message>
    <message>
        <source>Planned end %1, expected end %2.</source>
        <translation>النهاية المخططة %1، والنهاية المتوقعة %2.</translation>
    </message>
</context>
<context>
    <name>ClockPanelMenu</name>
    <message>
        <source>&amp;Speaker view</source>
        <translation>عرض المتحدث (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Lectern page on phones…</source>
        <translation>صفحة المنصة على الهواتف… (&amp;L)</translation>
    </message>
    <message>
        <source>Meeting &amp;agenda…</source>
        <translation>جدول أعمال الاجتماع… (&amp;A)</translation>
    </message>
    <message>
        <source>Clock &amp;forward 5 s</source>
        <translation>تقديم الساعة 5 ث (&amp;F)</translation>
    </message>
    <message>
        <source>Clock &amp;back 5 s</source>
        <translation>إرجاع الساعة 5 ث (&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Blank speaker view</source>
        <translation>&amp;تعتيم عرض المتحدث</translation>
    </message>
    <message>
        <source>Right-click or Shift+F10: speaker view, lectern page, agenda, clock correction, message to the speaker</source>
        <translation>انقر بالزر الأيمن أو Shift+F10: عرض المتحدث، صفحة المنصة، جدول الأعمال، تصحيح الساعة، رسالة إلى المتحدث</translation>
    </message>
    <message>
        <source>&amp;Next speaker</source>
        <translation>المتحدث التالي (&amp;N)</translation>
    </message>
    <message>
        <source>Signal names and shapes on the speaker view</source>
        <translation>أسماء الإشارات وأشكالها في عرض المتحدث</translation>
    </message>
    <message>
        <source>&amp;Clear message</source>
        <translation>&amp;مسح الرسالة</translation>
    </message>
    <message>
        <source>&amp;Message to the speaker…</source>
        <translation>&amp;رسالة إلى المتحدث…</translation>
    </message>
    <message>
        <source>Signals spoken aloud</source>
        <translation>نطق الإشارات بصوت عالٍ</translation>
    </message>
    <message>
        <source>The computer&apos;s voice says each signal as its lamp lights: green, yellow, red (F9)</source>
        <translation>يقول صوت الحاسوب كل إشارة عند إضاءة مصباحها: أخضر، أصفر، أحمر (F9)</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>The printer cannot begin the print job</source>
        <translation>لا تستطيع الطابعة بدء مهمة الطباعة</translation>
    </message>
    <message>
        <source>The printer did not accept the print job</source>
        <translation>لم تقبل الطابعة مهمة الطباعة</translation>
    </message>
    <message>
        <source>The print server did not take the report for printer &quot;%1&quot;: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 what the print server answered.</extracomment>
        <translation>لم يقبل خادم الطباعة التقرير للطابعة «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason the system gives.</extracomment>
        <translation>تعذّر إنشاء الملف «%1». %2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>خطأ في الكتابة</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>هذا أنبوب مسمّى وليس ملفًا</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>هذا مقبس وليس ملفًا</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>لم تُحدَّد أي طابعة افتراضية حاليًا</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop the error box ends a message with where the message has no end mark of its own: the language&apos;s full stop (&quot;。&quot; in Chinese and Japanese).</extracomment>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>LecternPage</name>
    <message>
        <source>The lectern page is not installed with this copy of Lecternlamp (%1 was not found in %2).</source>
        <translation>صفحة المنصة غير مثبّتة مع هذه النسخة من Lecternlamp (لم يُعثر على %1 في %2).</translation>
    </message>
    <message>
        <source>The lectern page could not be loaded: %1</source>
        <translation>تعذّر تحميل صفحة المنصة: %1</translation>
    </message>
</context>
<context>
    <name>LecternPageSwitch</name>
    <message>
        <source>The timer&apos;s window is waiting for an answer</source>
        <translation>نافذة المؤقت تنتظر إجابة</translation>
    </message>
</context>
<context>
    <name>LecternPageWeb</name>
    <message>
        <source>Connecting…</source>
        <translation>جارٍ الاتصال…</translation>
    </message>
    <message>
        <source>No connection</source>
        <extracomment>The page on a phone has lost its link to the timer.</extracomment>
        <translation>لا يوجد اتصال</translation>
    </message>
    <message>
        <source>If the laptop changed networks, scan the new code</source>
        <extracomment>Added under &quot;No connection&quot; when it lasts: the computer running the timer may have moved to another network, and its window then shows a new code for the phone to scan.</extracomment>
        <translation>إذا انتقل الحاسوب المحمول إلى شبكة أخرى، فامسح الرمز الجديد</translation>
    </message>
    <message>
        <source>This address has expired: scan the new code</source>
        <translation>انتهت صلاحية هذا العنوان: امسح الرمز الجديد</translation>
    </message>
    <message>
        <source>No signal</source>
        <extracomment>Said by the page to a screen reader while no lamp is lit.</extracomment>
        <translation>لا توجد إشارة</translation>
    </message>
    <message>
        <source>Too many taps: wait a moment</source>
        <translation>نقرات كثيرة جدًا: انتظر لحظة</translation>
    </message>
    <message>
        <source>This address can only show the timer</source>
        <translation>هذا العنوان يعرض المؤقت فقط</translation>
    </message>
    <message>
        <source>Colour names</source>
        <extracomment>The view page&apos;s button that writes the lit lamp&apos;s colour under the clock.</extracomment>
        <translation>أسماء الألوان</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The control page&apos;s buttons: F1, F2, F3 and F4 on the main window.</extracomment>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>تصفير</translation>
    </message>
    <message>
        <source>Count-down</source>
        <translation>عد تنازلي</translation>
    </message>
    <message>
        <source>Next range</source>
        <translation>النطاق التالي</translation>
    </message>
    <message>
        <source>%1–%2 min</source>
        <extracomment>The control page&apos;s range: %1 and %2 are its minimum and maximum in minutes.</extracomment>
        <translation>%1–%2 دقيقة</translation>
    </message>
    <message>
        <source>Lecternlamp control</source>
        <translation>التحكم في Lecternlamp</translation>
    </message>
    <message>
        <source>Lecternlamp overlay</source>
        <translation>طبقة Lecternlamp</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The code of this translation&apos;s language as web pages name it: de, ja, pt-BR, zh-Hans…</extracomment>
        <translation>ar</translation>
    </message>
    <message>
        <source>Too many devices are connected to this timer</source>
        <translation>عدد الأجهزة المتصلة بهذا المؤقت كبير جدًا</translation>
    </message>
    <message>
        <source>Vibrate</source>
        <extracomment>The view page&apos;s button that makes the phone vibrate at each new signal.</extracomment>
        <translation>اهتزاز</translation>
    </message>
    <message>
        <source>Message to the speaker</source>
        <extracomment>The control page&apos;s part that sends a message shown large to the speaker.</extracomment>
        <translation>رسالة إلى المتحدث</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>The control page&apos;s button that shows the text typed beside it to the speaker.</extracomment>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Clear message</source>
        <translation>مسح الرسالة</translation>
    </message>
    <message>
        <source>The message was not shown</source>
        <translation>لم تُعرض الرسالة</translation>
    </message>
</context>
<context>
    <name>LecternPageWindow</name>
    <message>
        <source>Stop sharing</source>
        <translation>إيقاف المشاركة</translation>
    </message>
    <message>
        <source>Lecternlamp lectern page</source>
        <translation>صفحة المنصة في Lecternlamp</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>الشبكة</translation>
    </message>
    <message>
        <source>&amp;Network:</source>
        <translation>الشبكة (&amp;N):</translation>
    </message>
    <message>
        <source>Speaker&apos;s view</source>
        <translation>عرض المتحدث</translation>
    </message>
    <message>
        <source>Open it on the phone or tablet at the lectern; a tap makes it full-screen.</source>
        <translation>افتحها على الهاتف أو الجهاز اللوحي الموضوع على المنصة؛ لمسة واحدة تعرضها بملء الشاشة.</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>التحكم</translation>
    </message>
    <message>
        <source>Runs the timer: give it only to the one who times the meeting.</source>
        <translation>تتحكم في المؤقت: لا تعطها إلا لضابط الوقت في الاجتماع.</translation>
    </message>
    <message>
        <source>Overlay for a streaming tool on this computer:</source>
        <translation>طبقة تراكب لبرنامج بث على هذا الحاسوب:</translation>
    </message>
    <message>
        <source>No device connected</source>
        <translation>لا يوجد جهاز متصل</translation>
    </message>
    <message>
        <source>This computer is on no network, so no phone can reach the pages: join the room&apos;s network (or a phone&apos;s hotspot). Until then the pages open only on this computer.</source>
        <translation>هذا الحاسوب غير متصل بأي شبكة، فلا يستطيع أي هاتف الوصول إلى الصفحات: انضم إلى شبكة القاعة (أو إلى نقطة اتصال هاتف). وحتى ذلك الحين لا تُفتح الصفحات إلا على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>The timer is shared on this computer&apos;s network, on port %1. Devices on the same network open the pages below.</source>
        <translation>المؤقت مُشارَك على شبكة هذا الحاسوب، على المنفذ %1. تفتح الأجهزة المتصلة بالشبكة نفسها الصفحات أدناه.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>QR code of %1</source>
        <translation>رمز QR للعنوان %1</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) connected</source>
        <translation>
            <numerusform>%n جهاز متصل</numerusform>
            <numerusform>%n جهاز متصل</numerusform>
            <numerusform>%n جهازان متصلان</numerusform>
            <numerusform>%n أجهزة متصلة</numerusform>
            <numerusform>%n جهازًا متصلًا</numerusform>
            <numerusform>%n جهاز متصل</numerusform>
        </translation>
    </message>
    <message>
        <source>Ends the sharing and closes the window (Esc)</source>
        <translation>يُنهي المشاركة ويغلق النافذة (Esc)</translation>
    </message>
</context>
<context>
    <name>LecternServer</name>
    <message>
        <source>The lectern page cannot listen on port %1: %2</source>
        <translation>لا تستطيع صفحة المنصة الاستماع على المنفذ %1: %2</translation>
    </message>
    <message>
        <source>The lectern page cannot listen on any port from %1 to %2: %3</source>
        <translation>لا تستطيع صفحة المنصة الاستماع على أي منفذ من %1 إلى %2: %3</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Speeches</source>
        <extracomment>The main window&apos;s controls keep their size in every language: keep each caption about as short as the English. This heading is over the ranges of the prepared speeches.</extracomment>
        <translation>الكلمات</translation>
    </message>
    <message>
        <source>c</source>
        <extracomment>The one-letter button that changes the window&apos;s colours: the first letter of &quot;colour&quot;.</extracomment>
        <translation>ل</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>التقييم</translation>
    </message>
    <message>
        <source>Table Topics</source>
        <extracomment>The heading of the range for the short improvised speeches on a topic given at the meeting.</extracomment>
        <translation>الارتجال</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>يدوي</translation>
    </message>
    <message>
        <source>Min</source>
        <extracomment>Above the field of the manual range&apos;s minimum, in minutes.</extracomment>
        <translation>من</translation>
    </message>
    <message>
        <source>Max</source>
        <extracomment>Above the field of the manual range&apos;s maximum, in minutes.</extracomment>
        <translation>إلى</translation>
    </message>
    <message>
        <source>Rule</source>
        <extracomment>What a screen reader calls the line that divides the range panel from the settings below it.</extracomment>
        <translation>خط فاصل</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <extracomment>May take two lines.</extracomment>
        <translation>تشغيل الأصوات</translation>
    </message>
    <message>
        <source>PMA</source>
        <extracomment>Post Maximum Applause: the seconds after the maximum at which the applause sounds.</extracomment>
        <translation>PMA</translation>
    </message>
    <message>
        <source>T-Report</source>
        <extracomment>Opens the timer report.</extracomment>
        <translation>التقرير</translation>
    </message>
    <message>
        <source>Record Times</source>
        <extracomment>When checked, Stop asks for the speaker&apos;s name and adds the time to the report.</extracomment>
        <translation>تسجيل الوقت</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>CntDown</source>
        <extracomment>Count down: starts a count-down of ten seconds.</extracomment>
        <translation>عد تنازلي</translation>
    </message>
    <message>
        <source>15 - 20 minutes</source>
        <translation>15 - 20 دقيقة</translation>
    </message>
    <message>
        <source>12 - 15 minutes</source>
        <translation>12 - 15 دقيقة</translation>
    </message>
    <message>
        <source>10 - 12 minutes</source>
        <translation>10 - 12 دقيقة</translation>
    </message>
    <message>
        <source>08 - 10 minutes</source>
        <translation>08 - 10 دقائق</translation>
    </message>
    <message>
        <source>06 - 08 minutes</source>
        <translation>06 - 08 دقائق</translation>
    </message>
    <message>
        <source>05 - 07 minutes</source>
        <translation>05 - 07 دقائق</translation>
    </message>
    <message>
        <source>04 - 06 minutes</source>
        <translation>04 - 06 دقائق</translation>
    </message>
    <message>
        <source>02 - 03 minutes</source>
        <translation>02 - 03 دقائق</translation>
    </message>
    <message>
        <source>01 - 02 minutes</source>
        <translation>01 - 02 دقيقة</translation>
    </message>
    <message>
        <source>Green lamp</source>
        <translation>المصباح الأخضر</translation>
    </message>
    <message>
        <source>Yellow lamp</source>
        <translation>المصباح الأصفر</translation>
    </message>
    <message>
        <source>Red lamp</source>
        <translation>المصباح الأحمر</translation>
    </message>
    <message>
        <source>idle</source>
        <extracomment>What a screen reader says of a signal lamp that is dark.</extracomment>
        <translation>مطفأ</translation>
    </message>
    <message>
        <source>armed</source>
        <extracomment>What a screen reader says of a signal lamp that is hatched: it will light at the next signal.</extracomment>
        <translation>في الانتظار</translation>
    </message>
    <message>
        <source>lit</source>
        <extracomment>What a screen reader says of a signal lamp that is lit.</extracomment>
        <translation>مضاء</translation>
    </message>
</context>
<context>
    <name>NamePrompt</name>
    <message>
        <source>Record Time</source>
        <extracomment>The prompt&apos;s title, then its question; the English question keeps a slip that earlier versions showed: translate it as &quot;Enter the speaker&apos;s name&quot;.</extracomment>
        <translation>تسجيل الوقت</translation>
    </message>
    <message>
        <source>Enter Spearker&apos;s Name</source>
        <translation>أدخل اسم المتحدث</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Timer Report</source>
        <translation>تقرير الوقت</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>The type of file the report is saved as: plain text.</extracomment>
        <translation>نص</translation>
    </message>
</context>
<context>
    <name>SpeakerMessage</name>
    <message>
        <source>Wrap up</source>
        <extracomment>A ready message shown large to the speaker: time to come to the end.</extracomment>
        <translation>اختتم</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>A ready message shown large to the speaker: the time is up.</extracomment>
        <translation>انتهى الوقت</translation>
    </message>
    <message>
        <source>Louder</source>
        <extracomment>A ready message shown large to the speaker: the room cannot hear well.</extracomment>
        <translation>ارفع صوتك</translation>
    </message>
    <message>
        <source>Slow down</source>
        <extracomment>A ready message shown large to the speaker: speak more slowly.</extracomment>
        <translation>تمهّل</translation>
    </message>
    <message>
        <source>The message is empty: type a few words</source>
        <translation>الرسالة فارغة: اكتب بضع كلمات</translation>
    </message>
    <message>
        <source>The message is too long: at most %1 characters</source>
        <extracomment>%1 is the most characters a message may have (80).</extracomment>
        <translation>الرسالة طويلة جدًا: %1 حرفًا على الأكثر</translation>
    </message>
    <message>
        <source>The message cannot hold a line break, a tab or another control character</source>
        <translation>لا يمكن أن تحتوي الرسالة على فاصل أسطر أو علامة جدولة أو أي حرف تحكم آخر</translation>
    </message>
    <message>
        <source>There is no such ready message</source>
        <translation>لا توجد رسالة جاهزة بهذا الاسم</translation>
    </message>
</context>
<context>
    <name>SpeakerMessageDialog</name>
    <message>
        <source>Message to the speaker</source>
        <translation>رسالة إلى المتحدث</translation>
    </message>
    <message>
        <source>&amp;Own message (at most %1 characters):</source>
        <translation>رسالة &amp;خاصة (%1 حرفًا على الأكثر):</translation>
    </message>
    <message>
        <source>Own message</source>
        <translation>رسالة خاصة</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;عرض</translation>
    </message>
</context>
<context>
    <name>SpeakerView</name>
    <message>
        <source>Lecternlamp speaker view</source>
        <translation>عرض المتحدث في Lecternlamp</translation>
    </message>
    <message>
        <source>Speaker view</source>
        <translation>عرض المتحدث</translation>
    </message>
    <message>
        <source>green</source>
        <extracomment>What a screen reader says of the view&apos;s colour.</extracomment>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>none</source>
        <translation>بلا لون</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>Written beside a circle above the speaker view&apos;s clock when it is green.</extracomment>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>Written beside a triangle above the speaker view&apos;s clock when it is yellow.</extracomment>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Written beside a square above the speaker view&apos;s clock when it is red.</extracomment>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>Signal &amp;names and shapes</source>
        <translation>أسماء الإشارات وأشكالها</translation>
    </message>
    <message>
        <source>Keep &amp;above other windows</source>
        <translation>إبقاء &amp;فوق النوافذ الأخرى</translation>
    </message>
    <message>
        <source>Message to the speaker</source>
        <extracomment>What a screen reader says the speaker view&apos;s message is; its name is the message itself.</extracomment>
        <translation>رسالة إلى المتحدث</translation>
    </message>
    <message>
        <source>&amp;Message to the speaker</source>
        <translation>&amp;رسالة إلى المتحدث</translation>
    </message>
    <message>
        <source>&amp;Own message…</source>
        <translation>رسالة &amp;خاصة…</translation>
    </message>
    <message>
        <source>&amp;Clear message</source>
        <translation>&amp;مسح الرسالة</translation>
    </message>
</context>
<context>
    <name>SpokenSignal</name>
    <message>
        <source>The speech service does not answer: speech-dispatcher and a voice for it (espeak-ng) are needed.</source>
        <translation>خدمة النطق لا تستجيب: يلزم speech-dispatcher وصوت له (espeak-ng).</translation>
    </message>
    <message>
        <source>Qt&apos;s speech plugin is not installed (qt6-speech-speechd-plugin).</source>
        <translation>مكوّن النطق الإضافي في Qt غير مثبّت (qt6-speech-speechd-plugin).</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>Spoken aloud by the computer&apos;s voice when the green lamp lights.</extracomment>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>Spoken aloud by the computer&apos;s voice when the yellow lamp lights.</extracomment>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Spoken aloud by the computer&apos;s voice when the red lamp lights.</extracomment>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language of this translation as a locale names it (de, fr, pt_BR, zh_CN…): the computer&apos;s voice that speaks the signals is chosen by it.</extracomment>
        <translation>ar</translation>
    </message>
    <message>
        <source>The Windows version of Lecternlamp has no voice.</source>
        <translation>نسخة Windows من Lecternlamp ليس فيها صوت.</translation>
    </message>
</context>
</TS>
