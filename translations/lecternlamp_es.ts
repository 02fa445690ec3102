<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Dedicated to the members of the Lantern Hill Speakers Club</source>
        <extracomment>The club&apos;s name stays as it is.</extracomment>
        <translation>Dedicado a los miembros del Lantern Hill Speakers Club</translation>
    </message>
    <message>
        <source>Podiumcrafts International does not endorse, license, approve or have any 
other association with this software.  While this software may carry the 
Podiumcrafts logo, it is for graphical use only and implies no association.  </source>
        <extracomment>A paragraph of the help. Its line breaks and the blanks at their ends may be left out: the window wraps the lines.</extracomment>
        <translation>Podiumcrafts International no respalda, no autoriza ni aprueba este programa, ni tiene ninguna otra relación con él. Aunque este programa pueda llevar el logotipo de Podiumcrafts, es solo un uso gráfico que no implica relación alguna.</translation>
    </message>
    <message>
        <source>Lecternlamp is for practicing or for use in Podiumcraft meetings.  The 
software if small and fully self contained.  It offers preset times for the 
standard steps of the Podiumcrafts program, allows manual entry, 
supports sounds and applause.</source>
        <translation>Lecternlamp sirve para practicar o para cronometrar las reuniones de Podiumcraft. El programa es pequeño y totalmente autónomo. Ofrece los tiempos predefinidos de las partes habituales del programa de Podiumcrafts, permite introducir los tiempos a mano y reproduce señales sonoras y aplausos.</translation>
    </message>
    <message>
        <source>Usage is very simple - simply select a time step and press [Start].  
Pressing [Start] resets the timer.</source>
        <translation>Su uso es muy sencillo: elija un intervalo de tiempo y pulse [Iniciar]. Al pulsar [Iniciar] el cronómetro vuelve a cero.</translation>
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
        <translation>Cada intervalo indica el tiempo mínimo y el tiempo máximo de la intervención. Por ejemplo, los temas improvisados (Improvisar) tienen el intervalo «01 - 02 minutos»: el orador debe hablar como mínimo un minuto y como máximo dos. Cuando el cronómetro llega a 1 minuto, se enciende la luz verde y, si el sonido está activado, suena un tono de 1 kHz. A mitad de camino entre el tiempo mínimo y el máximo (en este caso, 1 minuto y 30 segundos), se enciende la luz amarilla y, si el sonido está activado, suena un tono de 2 kHz. Al llegar al tiempo máximo (en este caso, 2 minutos), se enciende la luz roja y, si el sonido está activado, suena un tono final. Además, si el sonido está activado, suenan aplausos cuando el cronómetro llega al tiempo máximo más los segundos indicados en APM (Aplausos Post-Máximo). De forma predeterminada son 15 segundos.</translation>
    </message>
    <message>
        <source>Record Times: If this is checked you will be prompted for a Speakers 
Name each time you press the stop button.  The Speakers Name and 
current 
time will be added to the Timer Report. Press the T-Report button to view 
the complete Timer Report and to Print or Save it.  Target times are shown 
after the actual time as  [min/max].  The Time Report window is &apos;active&apos; so 
text can be added or edited before printing/saving.</source>
        <translation>Registrar: si esta casilla está marcada, cada vez que pulse Detener se le pedirá el nombre del orador. El nombre del orador y el tiempo marcado se añaden al informe del cronometrador. El botón Informe muestra el informe completo para imprimirlo o guardarlo. Los tiempos previstos aparecen después del tiempo real en la forma [mín/máx]. El texto del informe se puede editar: antes de imprimirlo o guardarlo puede añadir o corregir lo que quiera.</translation>
    </message>
    <message>
        <source>Hints: </source>
        <translation>Consejos:</translation>
    </message>
    <message>
        <source>[F1] - Starts &amp; Stops Timer</source>
        <translation>[F1] - Inicia y detiene el cronómetro</translation>
    </message>
    <message>
        <source>[F2] - Reset Timer to Zero if it is stopped</source>
        <translation>[F2] - Pone el cronómetro a cero si está detenido</translation>
    </message>
    <message>
        <source>[F3] - Starts 10 second count down timer, if timer is stopped</source>
        <translation>[F3] - Inicia una cuenta atrás de 10 segundos si el cronómetro está detenido</translation>
    </message>
    <message>
        <source>[F4] - Moves Timer Steps</source>
        <translation>[F4] - Pasa al siguiente intervalo de tiempo</translation>
    </message>
    <message>
        <source>The Spacebar may be used to restart timer.</source>
        <translation>La barra espaciadora vuelve a poner en marcha el cronómetro.</translation>
    </message>
    <message>
        <source>If Sound is enabled, applause will sound when the clock reaches maximum 
time + PMA (PMA is in seconds).</source>
        <translation>Si el sonido está activado, suenan aplausos cuando el cronómetro llega al tiempo máximo + APM (APM se indica en segundos).</translation>
    </message>
    <message>
        <source>When the timer is stopped you can RIGHT click on a light to light it and 
play the sound for that light.</source>
        <translation>Con el cronómetro detenido, un clic con el botón DERECHO sobre una luz la enciende y reproduce su sonido.</translation>
    </message>
    <message>
        <source>Email and Suggestions (and/or any positive comments) are welcomed. </source>
        <translation>Se agradecen los correos y las sugerencias (¡y también los elogios!).</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source> Visit Me Online </source>
        <extracomment>The link to the author&apos;s web site; keep a blank at each end, they pad the underline.</extracomment>
        <translation> Visite mi sitio web </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>AgendaFile</name>
    <message>
        <source>a quoted field is not closed before the end of the file</source>
        <translation>un campo entre comillas no se cierra antes del final del archivo</translation>
    </message>
    <message>
        <source>the range &quot;%1&quot; is not a range of minutes such as &quot;5 - 7&quot;</source>
        <translation>el intervalo «%1» no es un intervalo de minutos como «5 - 7»</translation>
    </message>
    <message>
        <source>the seconds &quot;%1&quot; are not a whole number of seconds</source>
        <translation>los segundos «%1» no son un número entero de segundos</translation>
    </message>
    <message>
        <source>the time &quot;%1&quot; is not a time such as &quot;05:42&quot;</source>
        <translation>el tiempo «%1» no es un tiempo como «05:42»</translation>
    </message>
    <message>
        <source>the signal &quot;%1&quot; is not one of none, green, yellow or red</source>
        <translation>la señal «%1» no es ninguna de none, green, yellow o red</translation>
    </message>
    <message>
        <source>the correction &quot;%1&quot; is not a number of seconds such as &quot;+10&quot; or &quot;-5&quot;</source>
        <translation>la corrección «%1» no es un número de segundos como «+10» o «-5»</translation>
    </message>
    <message>
        <source>the start &quot;%1&quot; is not a date and time such as &quot;2024-05-17 19:30:00&quot;</source>
        <translation>el inicio «%1» no es una fecha y hora como «2024-05-17 19:30:00»</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB</source>
        <translation>el archivo ocupa más de %1 MiB</translation>
    </message>
    <message>
        <source>this is not a text file</source>
        <translation>no es un archivo de texto</translation>
    </message>
    <message>
        <source>the planned start &quot;%1&quot; is not a time of day such as &quot;19:30&quot;</source>
        <translation>el inicio previsto «%1» no es una hora del día como «19:30»</translation>
    </message>
</context>
<context>
    <name>AgendaModel</name>
    <message>
        <source>%1 (%2 s)</source>
        <comment>a time and the corrections made to the clock</comment>
        <translation>%1 (%2 s)</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarilla</translation>
    </message>
    <message>
        <source>red</source>
        <translation>roja</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rol</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>No grace below</source>
        <translation>Sin margen bajo el mín.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Señal</translation>
    </message>
    <message>
        <source>Qualified</source>
        <translation>Válido</translation>
    </message>
    <message>
        <source>opening of the agenda</source>
        <translation>apertura del orden del día</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>pegado</translation>
    </message>
    <message>
        <source>recorded time</source>
        <translation>tiempo registrado</translation>
    </message>
    <message>
        <source>name given at the prompt</source>
        <translation>nombre indicado en la ventana del nombre</translation>
    </message>
    <message>
        <source>change of &quot;no grace below&quot;</source>
        <translation>cambio de «Sin margen bajo el mín.»</translation>
    </message>
    <message>
        <source>edit of name</source>
        <translation>edición del nombre</translation>
    </message>
    <message>
        <source>edit of role</source>
        <translation>edición del rol</translation>
    </message>
    <message>
        <source>edit of range</source>
        <translation>edición del intervalo</translation>
    </message>
    <message>
        <source>new row</source>
        <translation>fila nueva</translation>
    </message>
    <message>
        <source>removal of row</source>
        <translation>eliminación de fila</translation>
    </message>
    <message>
        <source>move of row</source>
        <translation>movimiento de fila</translation>
    </message>
    <message>
        <source>Planned</source>
        <comment>the planned start of a speech, a time of day</comment>
        <translation>Previsto</translation>
    </message>
    <message>
        <source>edit of planned start</source>
        <translation>edición del inicio previsto</translation>
    </message>
</context>
<context>
    <name>AgendaWindow</name>
    <message>
        <source>&amp;Next speaker</source>
        <translation>Siguiente &amp;orador</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>S&amp;ubir</translation>
    </message>
    <message>
        <source>Do&amp;wn</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Abri&amp;r…</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Guardar…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportar…</translation>
    </message>
    <message>
        <source>&amp;Contest rules</source>
        <translation>Reglas de &amp;concurso</translation>
    </message>
    <message>
        <source>−5 s</source>
        <translation>−5 s</translation>
    </message>
    <message>
        <source>+5 s</source>
        <translation>+5 s</translation>
    </message>
    <message>
        <source>Lecternlamp agenda</source>
        <translation>Lecternlamp: orden del día</translation>
    </message>
    <message>
        <source>Table Topics</source>
        <translation>Temas improvisados</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Orden del día</translation>
    </message>
    <message>
        <source>Makes the next row the speaker&apos;s and selects its range (F8)</source>
        <translation>Da la palabra al orador de la fila siguiente y elige su intervalo (F8)</translation>
    </message>
    <message>
        <source>Inserts rows copied from a spreadsheet after the selected row (Ctrl+V)</source>
        <translation>Inserta tras la fila seleccionada filas copiadas de una hoja de cálculo (Ctrl+V)</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Grace</source>
        <translation>Margen</translation>
    </message>
    <message>
        <source>&amp;Grace:</source>
        <translation>&amp;Margen:</translation>
    </message>
    <message>
        <source>Clock:</source>
        <translation>Cronómetro:</translation>
    </message>
    <message>
        <source>Clock corrected: %1 s since Start.</source>
        <translation>Cronómetro corregido: %1 s desde el inicio.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a range: type a preset such as &quot;05 - 07 minutes&quot;, minutes such as &quot;3 - 4&quot; (a minimum up to 60, a maximum up to 120), or nothing for the main window&apos;s range.</source>
        <translation>«%1» no es un intervalo: escriba un intervalo predefinido como «05 - 07 minutes», unos minutos como «3 - 4» (un mínimo de hasta 60 y un máximo de hasta 120) o nada para usar el intervalo de la ventana principal.</translation>
    </message>
    <message>
        <source>The range of %1 could not be selected on the main window.</source>
        <translation>No se ha podido elegir el intervalo de %1 en la ventana principal.</translation>
    </message>
    <message>
        <source>Next: %1, %2.</source>
        <translation>Siguiente: %1, %2.</translation>
    </message>
    <message>
        <source>Next: %1, on the range the main window shows.</source>
        <translation>Siguiente: %1, con el intervalo que muestra la ventana principal.</translation>
    </message>
    <message>
        <source>Line %1 not read: %2.</source>
        <translation>Línea %1 no leída: %2.</translation>
    </message>
    <message>
        <source>Agendas (*.csv *.txt)</source>
        <translation>Órdenes del día (*.csv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The times of this meeting have not been saved or exported. Replace the agenda and lose them?</source>
        <translation>Los tiempos de esta reunión no se han guardado ni exportado. ¿Reemplazar el orden del día y perderlos?</translation>
    </message>
    <message>
        <source>Open agenda</source>
        <translation>Abrir orden del día</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;. %2</source>
        <translation>No se puede abrir «%1». %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 MB: it is no agenda</source>
        <translation>«%1» ocupa más de %2 MB: no es un orden del día</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;. %2</source>
        <translation>No se puede guardar «%1». %2</translation>
    </message>
    <message>
        <source>agenda.csv</source>
        <translation>orden-del-dia.csv</translation>
    </message>
    <message>
        <source>Save agenda</source>
        <translation>Guardar orden del día</translation>
    </message>
    <message>
        <source>Agenda saved to &quot;%1&quot;.</source>
        <translation>Orden del día guardado en «%1».</translation>
    </message>
    <message>
        <source>meeting.csv</source>
        <translation>reunion.csv</translation>
    </message>
    <message>
        <source>Export the meeting</source>
        <translation>Exportar la reunión</translation>
    </message>
    <message>
        <source>Meeting exported to &quot;%1&quot;.</source>
        <translation>Reunión exportada a «%1».</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) pasted.</source>
        <translation>
            <numerusform>%n fila pegada.</numerusform>
            <numerusform>%n filas pegadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) read from &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n fila leída de «%1».</numerusform>
            <numerusform>%n filas leídas de «%1».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %n more line(s).</source>
        <translation>
            <numerusform>… y %n línea más.</numerusform>
            <numerusform>… y %n líneas más.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of &quot;%1&quot; could not be read; the agenda has the rows of the others.</source>
        <translation>
            <numerusform>No se ha podido leer %n línea de «%1»; el orden del día contiene las filas de las demás.</numerusform>
            <numerusform>No se han podido leer %n líneas de «%1»; el orden del día contiene las filas de las demás.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves the running clock back by 5 seconds (Ctrl+Down)</source>
        <translation>Retrasa 5 segundos el cronómetro en marcha (Ctrl+Abajo)</translation>
    </message>
    <message>
        <source>Moves the running clock forward by 5 seconds (Ctrl+Up)</source>
        <translation>Adelanta 5 segundos el cronómetro en marcha (Ctrl+Arriba)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <comment>what is undone, such as &quot;edit of name&quot;</comment>
        <translation>Deshacer: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <comment>what is redone, such as &quot;edit of name&quot;</comment>
        <translation>Rehacer: %1</translation>
    </message>
    <message>
        <source>opening of &quot;%1&quot;</source>
        <translation>apertura de «%1»</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time of day: type a planned start such as &quot;19:30&quot;, or nothing.</source>
        <translation>«%1» no es una hora del día: escriba un inicio previsto como «19:30», o nada.</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 behind plan.</source>
        <translation>%1 de retraso sobre lo previsto.</translation>
    </message>
    <message>
        <source>%1 ahead of plan.</source>
        <translation>%1 de adelanto sobre lo previsto.</translation>
    </message>
    <message>
        <source>On plan.</source>
        <translation>Según lo previsto.</translation>
    </message>
    <message>
        <source>Planned end %1, expected end %2.</source>
        <translation>Fin previsto %1, fin estimado %2.</translation>
    </message>
</context>
<context>
    <name>ClockPanelMenu</name>
    <message>
        <source>&amp;Speaker view</source>
        <translation>&amp;Vista del orador</translation>
    </message>
    <message>
        <source>&amp;Lectern page on phones…</source>
        <translation>&amp;Página del atril en móviles…</translation>
    </message>
    <message>
        <source>Meeting &amp;agenda…</source>
        <translation>&amp;Orden del día de la reunión…</translation>
    </message>
    <message>
        <source>Clock &amp;forward 5 s</source>
        <translation>&amp;Adelantar el cronómetro 5 s</translation>
    </message>
    <message>
        <source>Clock &amp;back 5 s</source>
        <translation>&amp;Retrasar el cronómetro 5 s</translation>
    </message>
    <message>
        <source>&amp;Blank speaker view</source>
        <translation>&amp;Oscurecer la vista del orador</translation>
    </message>
    <message>
        <source>Right-click or Shift+F10: speaker view, lectern page, agenda, clock correction, message to the speaker</source>
        <translation>Clic derecho o Mayús+F10: vista del orador, página del atril, orden del día, corrección del cronómetro, mensaje al orador</translation>
    </message>
    <message>
        <source>&amp;Next speaker</source>
        <translation>&amp;Siguiente orador</translation>
    </message>
    <message>
        <source>Signal names and shapes on the speaker view</source>
        <translation>Nombres y formas de las señales en la vista del orador</translation>
    </message>
    <message>
        <source>&amp;Clear message</source>
        <translation>&amp;Borrar el mensaje</translation>
    </message>
    <message>
        <source>&amp;Message to the speaker…</source>
        <translation>&amp;Mensaje al orador…</translation>
    </message>
    <message>
        <source>Signals spoken aloud</source>
        <translation>Señales dichas en voz alta</translation>
    </message>
    <message>
        <source>The computer&apos;s voice says each signal as its lamp lights: green, yellow, red (F9)</source>
        <translation>La voz del ordenador dice cada señal cuando se enciende su lámpara: verde, amarillo, rojo (F9)</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>The printer cannot begin the print job</source>
        <translation>La impresora no puede comenzar el trabajo de impresión</translation>
    </message>
    <message>
        <source>The printer did not accept the print job</source>
        <translation>La impresora no ha aceptado el trabajo de impresión</translation>
    </message>
    <message>
        <source>The print server did not take the report for printer &quot;%1&quot;: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 what the print server answered.</extracomment>
        <translation>El servidor de impresión no ha aceptado el informe para la impresora «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason the system gives.</extracomment>
        <translation>No se puede crear el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Error de escritura</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>Es una tubería con nombre, no un archivo</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>Es un socket, no un archivo</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>No hay ninguna impresora predeterminada seleccionada</translation>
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
        <translation>La página del atril no está instalada con esta copia de Lecternlamp (no se ha encontrado %1 en %2).</translation>
    </message>
    <message>
        <source>The lectern page could not be loaded: %1</source>
        <translation>No se ha podido cargar la página del atril: %1</translation>
    </message>
</context>
<context>
    <name>LecternPageSwitch</name>
    <message>
        <source>The timer&apos;s window is waiting for an answer</source>
        <translation>Una ventana del cronómetro espera una respuesta</translation>
    </message>
</context>
<context>
    <name>LecternPageWeb</name>
    <message>
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>No connection</source>
        <extracomment>The page on a phone has lost its link to the timer.</extracomment>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>If the laptop changed networks, scan the new code</source>
        <extracomment>Added under &quot;No connection&quot; when it lasts: the computer running the timer may have moved to another network, and its window then shows a new code for the phone to scan.</extracomment>
        <translation>Si el portátil ha cambiado de red, escanee el código nuevo</translation>
    </message>
    <message>
        <source>This address has expired: scan the new code</source>
        <translation>Esta dirección ha caducado: escanee el código nuevo</translation>
    </message>
    <message>
        <source>No signal</source>
        <extracomment>Said by the page to a screen reader while no lamp is lit.</extracomment>
        <translation>Sin señal</translation>
    </message>
    <message>
        <source>Too many taps: wait a moment</source>
        <translation>Demasiados toques: espere un momento</translation>
    </message>
    <message>
        <source>This address can only show the timer</source>
        <translation>Esta dirección solo puede mostrar el cronómetro</translation>
    </message>
    <message>
        <source>Colour names</source>
        <extracomment>The view page&apos;s button that writes the lit lamp&apos;s colour under the clock.</extracomment>
        <translation>Nombres de colores</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The control page&apos;s buttons: F1, F2, F3 and F4 on the main window.</extracomment>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Poner a cero</translation>
    </message>
    <message>
        <source>Count-down</source>
        <translation>Cuenta atrás</translation>
    </message>
    <message>
        <source>Next range</source>
        <translation>Siguiente intervalo</translation>
    </message>
    <message>
        <source>%1–%2 min</source>
        <extracomment>The control page&apos;s range: %1 and %2 are its minimum and maximum in minutes.</extracomment>
        <translation>%1–%2 min</translation>
    </message>
    <message>
        <source>Lecternlamp control</source>
        <translation>Control de Lecternlamp</translation>
    </message>
    <message>
        <source>Lecternlamp overlay</source>
        <translation>Superposición de Lecternlamp</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The code of this translation&apos;s language as web pages name it: de, ja, pt-BR, zh-Hans…</extracomment>
        <translation>es</translation>
    </message>
    <message>
        <source>Too many devices are connected to this timer</source>
        <translation>Hay demasiados dispositivos conectados a este cronómetro</translation>
    </message>
    <message>
        <source>Vibrate</source>
        <extracomment>The view page&apos;s button that makes the phone vibrate at each new signal.</extracomment>
        <translation>Vibración</translation>
    </message>
    <message>
        <source>Message to the speaker</source>
        <extracomment>The control page&apos;s part that sends a message shown large to the speaker.</extracomment>
        <translation>Mensaje al orador</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>The control page&apos;s button that shows the text typed beside it to the speaker.</extracomment>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Clear message</source>
        <translation>Borrar el mensaje</translation>
    </message>
    <message>
        <source>The message was not shown</source>
        <translation>El mensaje no se mostró</translation>
    </message>
</context>
<context>
    <name>LecternPageWindow</name>
    <message>
        <source>Stop sharing</source>
        <translation>Dejar de compartir</translation>
    </message>
    <message>
        <source>Lecternlamp lectern page</source>
        <translation>Lecternlamp: página del atril</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>&amp;Network:</source>
        <translation>&amp;Red:</translation>
    </message>
    <message>
        <source>Speaker&apos;s view</source>
        <translation>Vista del orador</translation>
    </message>
    <message>
        <source>Open it on the phone or tablet at the lectern; a tap makes it full-screen.</source>
        <translation>Ábrala en el móvil o la tableta del atril; al tocarla se pone a pantalla completa.</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Runs the timer: give it only to the one who times the meeting.</source>
        <translation>Maneja el cronómetro: désela solo a quien cronometra la reunión.</translation>
    </message>
    <message>
        <source>Overlay for a streaming tool on this computer:</source>
        <translation>Superposición para un programa de emisión en directo en este equipo:</translation>
    </message>
    <message>
        <source>No device connected</source>
        <translation>Ningún dispositivo conectado</translation>
    </message>
    <message>
        <source>This computer is on no network, so no phone can reach the pages: join the room&apos;s network (or a phone&apos;s hotspot). Until then the pages open only on this computer.</source>
        <translation>Este equipo no está conectado a ninguna red, así que ningún móvil puede llegar a las páginas: conéctese a la red de la sala (o al punto de acceso de un móvil). Mientras tanto, las páginas solo se abren en este equipo.</translation>
    </message>
    <message>
        <source>The timer is shared on this computer&apos;s network, on port %1. Devices on the same network open the pages below.</source>
        <translation>El cronómetro se comparte en la red de este equipo, en el puerto %1. Los dispositivos de la misma red abren las páginas de abajo.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>QR code of %1</source>
        <translation>Código QR de %1</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) connected</source>
        <translation>
            <numerusform>%n dispositivo conectado</numerusform>
            <numerusform>%n dispositivos conectados</numerusform>
        </translation>
    </message>
    <message>
        <source>Ends the sharing and closes the window (Esc)</source>
        <translation>Deja de compartir y cierra la ventana (Esc)</translation>
    </message>
</context>
<context>
    <name>LecternServer</name>
    <message>
        <source>The lectern page cannot listen on port %1: %2</source>
        <translation>La página del atril no puede escuchar en el puerto %1: %2</translation>
    </message>
    <message>
        <source>The lectern page cannot listen on any port from %1 to %2: %3</source>
        <translation>La página del atril no puede escuchar en ningún puerto del %1 al %2: %3</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Speeches</source>
        <extracomment>The main window&apos;s controls keep their size in every language: keep each caption about as short as the English. This heading is over the ranges of the prepared speeches.</extracomment>
        <translation>Discurso</translation>
    </message>
    <message>
        <source>c</source>
        <extracomment>The one-letter button that changes the window&apos;s colours: the first letter of &quot;colour&quot;.</extracomment>
        <translation>c</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Evaluar</translation>
    </message>
    <message>
        <source>Table Topics</source>
        <extracomment>The heading of the range for the short improvised speeches on a topic given at the meeting.</extracomment>
        <translation>Improvisar</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Min</source>
        <extracomment>Above the field of the manual range&apos;s minimum, in minutes.</extracomment>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Max</source>
        <extracomment>Above the field of the manual range&apos;s maximum, in minutes.</extracomment>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Rule</source>
        <extracomment>What a screen reader calls the line that divides the range panel from the settings below it.</extracomment>
        <translation>Línea divisoria</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <extracomment>May take two lines.</extracomment>
        <translation>Activar sonidos</translation>
    </message>
    <message>
        <source>PMA</source>
        <extracomment>Post Maximum Applause: the seconds after the maximum at which the applause sounds.</extracomment>
        <translation>APM</translation>
    </message>
    <message>
        <source>T-Report</source>
        <extracomment>Opens the timer report.</extracomment>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Record Times</source>
        <extracomment>When checked, Stop asks for the speaker&apos;s name and adds the time to the report.</extracomment>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>CntDown</source>
        <extracomment>Count down: starts a count-down of ten seconds.</extracomment>
        <translation>Cta. atrás</translation>
    </message>
    <message>
        <source>15 - 20 minutes</source>
        <translation>15 - 20 minutos</translation>
    </message>
    <message>
        <source>12 - 15 minutes</source>
        <translation>12 - 15 minutos</translation>
    </message>
    <message>
        <source>10 - 12 minutes</source>
        <translation>10 - 12 minutos</translation>
    </message>
    <message>
        <source>08 - 10 minutes</source>
        <translation>08 - 10 minutos</translation>
    </message>
    <message>
        <source>06 - 08 minutes</source>
        <translation>06 - 08 minutos</translation>
    </message>
    <message>
        <source>05 - 07 minutes</source>
        <translation>05 - 07 minutos</translation>
    </message>
    <message>
        <source>04 - 06 minutes</source>
        <translation>04 - 06 minutos</translation>
    </message>
    <message>
        <source>02 - 03 minutes</source>
        <translation>02 - 03 minutos</translation>
    </message>
    <message>
        <source>01 - 02 minutes</source>
        <translation>01 - 02 minutos</translation>
    </message>
    <message>
        <source>Green lamp</source>
        <translation>Luz verde</translation>
    </message>
    <message>
        <source>Yellow lamp</source>
        <translation>Luz amarilla</translation>
    </message>
    <message>
        <source>Red lamp</source>
        <translation>Luz roja</translation>
    </message>
    <message>
        <source>idle</source>
        <extracomment>What a screen reader says of a signal lamp that is dark.</extracomment>
        <translation>apagada</translation>
    </message>
    <message>
        <source>armed</source>
        <extracomment>What a screen reader says of a signal lamp that is hatched: it will light at the next signal.</extracomment>
        <translation>preparada</translation>
    </message>
    <message>
        <source>lit</source>
        <extracomment>What a screen reader says of a signal lamp that is lit.</extracomment>
        <translation>encendida</translation>
    </message>
</context>
<context>
    <name>NamePrompt</name>
    <message>
        <source>Record Time</source>
        <extracomment>The prompt&apos;s title, then its question; the English question keeps a slip that earlier versions showed: translate it as &quot;Enter the speaker&apos;s name&quot;.</extracomment>
        <translation>Registrar tiempo</translation>
    </message>
    <message>
        <source>Enter Spearker&apos;s Name</source>
        <translation>Introduzca el nombre del orador</translation>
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
        <translation>Informe del cronometrador</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>The type of file the report is saved as: plain text.</extracomment>
        <translation>Texto</translation>
    </message>
</context>
<context>
    <name>SpeakerMessage</name>
    <message>
        <source>Wrap up</source>
        <extracomment>A ready message shown large to the speaker: time to come to the end.</extracomment>
        <translation>Vaya concluyendo</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>A ready message shown large to the speaker: the time is up.</extracomment>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Louder</source>
        <extracomment>A ready message shown large to the speaker: the room cannot hear well.</extracomment>
        <translation>Más alto</translation>
    </message>
    <message>
        <source>Slow down</source>
        <extracomment>A ready message shown large to the speaker: speak more slowly.</extracomment>
        <translation>Más despacio</translation>
    </message>
    <message>
        <source>The message is empty: type a few words</source>
        <translation>El mensaje está vacío: escriba unas palabras</translation>
    </message>
    <message>
        <source>The message is too long: at most %1 characters</source>
        <extracomment>%1 is the most characters a message may have (80).</extracomment>
        <translation>El mensaje es demasiado largo: %1 caracteres como máximo</translation>
    </message>
    <message>
        <source>The message cannot hold a line break, a tab or another control character</source>
        <translation>El mensaje no puede contener un salto de línea, un tabulador ni otro carácter de control</translation>
    </message>
    <message>
        <source>There is no such ready message</source>
        <translation>No existe ese mensaje preparado</translation>
    </message>
</context>
<context>
    <name>SpeakerMessageDialog</name>
    <message>
        <source>Message to the speaker</source>
        <translation>Mensaje al orador</translation>
    </message>
    <message>
        <source>&amp;Own message (at most %1 characters):</source>
        <translation>Mensaje &amp;propio (%1 caracteres como máximo):</translation>
    </message>
    <message>
        <source>Own message</source>
        <translation>Mensaje propio</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Mostrar</translation>
    </message>
</context>
<context>
    <name>SpeakerView</name>
    <message>
        <source>Lecternlamp speaker view</source>
        <translation>Lecternlamp: vista del orador</translation>
    </message>
    <message>
        <source>Speaker view</source>
        <translation>Vista del orador</translation>
    </message>
    <message>
        <source>green</source>
        <extracomment>What a screen reader says of the view&apos;s colour.</extracomment>
        <translation>verde</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>Written beside a circle above the speaker view&apos;s clock when it is green.</extracomment>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>Written beside a triangle above the speaker view&apos;s clock when it is yellow.</extracomment>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Written beside a square above the speaker view&apos;s clock when it is red.</extracomment>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Signal &amp;names and shapes</source>
        <translation>&amp;Nombres y formas de las señales</translation>
    </message>
    <message>
        <source>Keep &amp;above other windows</source>
        <translation>Mantener &amp;encima de otras ventanas</translation>
    </message>
    <message>
        <source>Message to the speaker</source>
        <extracomment>What a screen reader says the speaker view&apos;s message is; its name is the message itself.</extracomment>
        <translation>Mensaje al orador</translation>
    </message>
    <message>
        <source>&amp;Message to the speaker</source>
        <translation>&amp;Mensaje al orador</translation>
    </message>
    <message>
        <source>&amp;Own message…</source>
        <translation>Mensaje &amp;propio…</translation>
    </message>
    <message>
        <source>&amp;Clear message</source>
        <translation>&amp;Borrar el mensaje</translation>
    </message>
</context>
<context>
    <name>SpokenSignal</name>
    <message>
        <source>The speech service does not answer: speech-dispatcher and a voice for it (espeak-ng) are needed.</source>
        <translation>El servicio de voz no responde: se necesitan speech-dispatcher y una voz para él (espeak-ng).</translation>
    </message>
    <message>
        <source>Qt&apos;s speech plugin is not installed (qt6-speech-speechd-plugin).</source>
        <translation>El complemento de voz de Qt no está instalado (qt6-speech-speechd-plugin).</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>Spoken aloud by the computer&apos;s voice when the green lamp lights.</extracomment>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>Spoken aloud by the computer&apos;s voice when the yellow lamp lights.</extracomment>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Spoken aloud by the computer&apos;s voice when the red lamp lights.</extracomment>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language of this translation as a locale names it (de, fr, pt_BR, zh_CN…): the computer&apos;s voice that speaks the signals is chosen by it.</extracomment>
        <translation>es</translation>
    </message>
    <message>
        <source>The Windows version of Lecternlamp has no voice.</source>
        <translation>La versión de Lecternlamp para Windows no tiene voz.</translation>
    </message>
</context>
</TS>
