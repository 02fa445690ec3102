<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Dedicated to the members of the Lantern Hill Speakers Club</source>
        <extracomment>The club&apos;s name stays as it is.</extracomment>
        <translation>Dedicado aos membros do Lantern Hill Speakers Club</translation>
    </message>
    <message>
        <source>Podiumcrafts International does not endorse, license, approve or have any 
other association with this software.  While this software may carry the 
Podiumcrafts logo, it is for graphical use only and implies no association.  </source>
        <extracomment>A paragraph of the help. Its line breaks and the blanks at their ends may be left out: the window wraps the lines.</extracomment>
        <translation>A Podiumcrafts International não endossa, não licencia nem aprova este software e não tem nenhuma outra relação com ele. Embora este software possa exibir o logotipo da Podiumcrafts, o uso é apenas gráfico e não implica nenhuma relação.</translation>
    </message>
    <message>
        <source>Lecternlamp is for practicing or for use in Podiumcraft meetings.  The 
software if small and fully self contained.  It offers preset times for the 
standard steps of the Podiumcrafts program, allows manual entry, 
supports sounds and applause.</source>
        <translation>O Lecternlamp serve para praticar ou para cronometrar as reuniões da Podiumcraft. O software é pequeno e totalmente independente. Ele oferece tempos predefinidos para as etapas habituais do programa da Podiumcrafts, permite informar os tempos manualmente e toca sinais sonoros e aplausos.</translation>
    </message>
    <message>
        <source>Usage is very simple - simply select a time step and press [Start].  
Pressing [Start] resets the timer.</source>
        <translation>O uso é muito simples: escolha uma faixa de tempo e pressione [Iniciar]. Pressionar [Iniciar] zera o cronômetro.</translation>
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
        <translation>Cada faixa mostra o tempo mínimo e o tempo máximo da fala. Por exemplo, o Improviso tem a faixa “01 - 02 minutos”: o orador deve falar no mínimo um minuto e no máximo dois. Quando o cronômetro chega a 1 minuto, a luz verde acende e, se o som estiver ativado, toca um bipe de 1 kHz. Na metade do caminho entre o tempo mínimo e o máximo (neste caso, 1 minuto e 30 segundos), a luz amarela acende e, se o som estiver ativado, toca um bipe de 2 kHz. Quando o tempo máximo é atingido (neste caso, 2 minutos), a luz vermelha acende e, se o som estiver ativado, toca um sinal de encerramento. Ainda com o som ativado, os aplausos tocam quando o cronômetro chega ao tempo máximo mais os segundos informados em APM (Aplausos Pós-Máximo). O padrão é 15 segundos.</translation>
    </message>
    <message>
        <source>Record Times: If this is checked you will be prompted for a Speakers 
Name each time you press the stop button.  The Speakers Name and 
current 
time will be added to the Timer Report. Press the T-Report button to view 
the complete Timer Report and to Print or Save it.  Target times are shown 
after the actual time as  [min/max].  The Time Report window is &apos;active&apos; so 
text can be added or edited before printing/saving.</source>
        <translation>Anotar tempo: se esta opção estiver marcada, o nome do orador será pedido sempre que você pressionar Parar. O nome do orador e o tempo atual são incluídos no relatório do cronometrista. O botão Relatório mostra o relatório completo, para imprimi-lo ou salvá-lo. Os tempos previstos aparecem depois do tempo real, no formato [mín/máx]. O texto do relatório pode ser editado: antes de imprimir ou salvar, você pode acrescentar ou corrigir o que quiser.</translation>
    </message>
    <message>
        <source>Hints: </source>
        <translation>Dicas:</translation>
    </message>
    <message>
        <source>[F1] - Starts &amp; Stops Timer</source>
        <translation>[F1] - Inicia e para o cronômetro</translation>
    </message>
    <message>
        <source>[F2] - Reset Timer to Zero if it is stopped</source>
        <translation>[F2] - Zera o cronômetro se ele estiver parado</translation>
    </message>
    <message>
        <source>[F3] - Starts 10 second count down timer, if timer is stopped</source>
        <translation>[F3] - Inicia uma contagem regressiva de 10 segundos se o cronômetro estiver parado</translation>
    </message>
    <message>
        <source>[F4] - Moves Timer Steps</source>
        <translation>[F4] - Passa para a próxima faixa de tempo</translation>
    </message>
    <message>
        <source>The Spacebar may be used to restart timer.</source>
        <translation>A barra de espaço reinicia o cronômetro.</translation>
    </message>
    <message>
        <source>If Sound is enabled, applause will sound when the clock reaches maximum 
time + PMA (PMA is in seconds).</source>
        <translation>Se o som estiver ativado, os aplausos tocam quando o cronômetro chega ao tempo máximo + APM (o APM é dado em segundos).</translation>
    </message>
    <message>
        <source>When the timer is stopped you can RIGHT click on a light to light it and 
play the sound for that light.</source>
        <translation>Com o cronômetro parado, um clique com o botão DIREITO numa luz a acende e toca o som dela.</translation>
    </message>
    <message>
        <source>Email and Suggestions (and/or any positive comments) are welcomed. </source>
        <translation>E-mails e sugestões (e elogios também!) são bem-vindos.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source> Visit Me Online </source>
        <extracomment>The link to the author&apos;s web site; keep a blank at each end, they pad the underline.</extracomment>
        <translation> Visite meu site </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>AgendaFile</name>
    <message>
        <source>a quoted field is not closed before the end of the file</source>
        <translation>um campo entre aspas não foi fechado antes do fim do arquivo</translation>
    </message>
    <message>
        <source>the range &quot;%1&quot; is not a range of minutes such as &quot;5 - 7&quot;</source>
        <translation>a faixa “%1” não é uma faixa de minutos como “5 - 7”</translation>
    </message>
    <message>
        <source>the seconds &quot;%1&quot; are not a whole number of seconds</source>
        <translation>os segundos “%1” não são um número inteiro de segundos</translation>
    </message>
    <message>
        <source>the time &quot;%1&quot; is not a time such as &quot;05:42&quot;</source>
        <translation>o tempo “%1” não é um tempo como “05:42”</translation>
    </message>
    <message>
        <source>the signal &quot;%1&quot; is not one of none, green, yellow or red</source>
        <translation>o sinal “%1” não é none, green, yellow nem red</translation>
    </message>
    <message>
        <source>the correction &quot;%1&quot; is not a number of seconds such as &quot;+10&quot; or &quot;-5&quot;</source>
        <translation>a correção “%1” não é um número de segundos como “+10” ou “-5”</translation>
    </message>
    <message>
        <source>the start &quot;%1&quot; is not a date and time such as &quot;2024-05-17 19:30:00&quot;</source>
        <translation>o início “%1” não é uma data e hora como “2024-05-17 19:30:00”</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB</source>
        <translation>o arquivo tem mais de %1 MiB</translation>
    </message>
    <message>
        <source>this is not a text file</source>
        <translation>este não é um arquivo de texto</translation>
    </message>
    <message>
        <source>the planned start &quot;%1&quot; is not a time of day such as &quot;19:30&quot;</source>
        <translation>o início previsto &quot;%1&quot; não é uma hora do dia como &quot;19:30&quot;</translation>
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
        <translation>amarelo</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Função</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Faixa</translation>
    </message>
    <message>
        <source>No grace below</source>
        <translation>Sem tolerância abaixo do mín.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Sinal</translation>
    </message>
    <message>
        <source>Qualified</source>
        <translation>Qualificado</translation>
    </message>
    <message>
        <source>opening of the agenda</source>
        <translation>abertura da pauta</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>colagem</translation>
    </message>
    <message>
        <source>recorded time</source>
        <translation>tempo registrado</translation>
    </message>
    <message>
        <source>name given at the prompt</source>
        <translation>nome informado na janela do nome</translation>
    </message>
    <message>
        <source>change of &quot;no grace below&quot;</source>
        <translation>mudança de “Sem tolerância abaixo do mín.”</translation>
    </message>
    <message>
        <source>edit of name</source>
        <translation>edição do nome</translation>
    </message>
    <message>
        <source>edit of role</source>
        <translation>edição da função</translation>
    </message>
    <message>
        <source>edit of range</source>
        <translation>edição da faixa</translation>
    </message>
    <message>
        <source>new row</source>
        <translation>nova linha</translation>
    </message>
    <message>
        <source>removal of row</source>
        <translation>remoção de linha</translation>
    </message>
    <message>
        <source>move of row</source>
        <translation>movimentação de linha</translation>
    </message>
    <message>
        <source>Planned</source>
        <comment>the planned start of a speech, a time of day</comment>
        <translation>Previsto</translation>
    </message>
    <message>
        <source>edit of planned start</source>
        <translation>edição do início previsto</translation>
    </message>
</context>
<context>
    <name>AgendaWindow</name>
    <message>
        <source>&amp;Next speaker</source>
        <translation>&amp;Próximo orador</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>S&amp;ubir</translation>
    </message>
    <message>
        <source>Do&amp;wn</source>
        <translation>&amp;Descer</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>A&amp;brir…</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Salvar…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportar…</translation>
    </message>
    <message>
        <source>&amp;Contest rules</source>
        <translation>Regras do &amp;concurso</translation>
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
        <translation>Lecternlamp: pauta</translation>
    </message>
    <message>
        <source>Table Topics</source>
        <translation>Improviso</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Pauta</translation>
    </message>
    <message>
        <source>Makes the next row the speaker&apos;s and selects its range (F8)</source>
        <translation>Passa a palavra ao orador da próxima linha e seleciona a faixa dele (F8)</translation>
    </message>
    <message>
        <source>Inserts rows copied from a spreadsheet after the selected row (Ctrl+V)</source>
        <translation>Insere depois da linha selecionada as linhas copiadas de uma planilha (Ctrl+V)</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Grace</source>
        <translation>Tolerância</translation>
    </message>
    <message>
        <source>&amp;Grace:</source>
        <translation>&amp;Tolerância:</translation>
    </message>
    <message>
        <source>Clock:</source>
        <translation>Cronômetro:</translation>
    </message>
    <message>
        <source>Clock corrected: %1 s since Start.</source>
        <translation>Cronômetro corrigido: %1 s desde o início.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a range: type a preset such as &quot;05 - 07 minutes&quot;, minutes such as &quot;3 - 4&quot; (a minimum up to 60, a maximum up to 120), or nothing for the main window&apos;s range.</source>
        <translation>“%1” não é uma faixa: digite uma faixa predefinida como “05 - 07 minutes”, minutos como “3 - 4” (um mínimo de até 60 e um máximo de até 120) ou nada para usar a faixa da janela principal.</translation>
    </message>
    <message>
        <source>The range of %1 could not be selected on the main window.</source>
        <translation>Não foi possível selecionar a faixa de %1 na janela principal.</translation>
    </message>
    <message>
        <source>Next: %1, %2.</source>
        <translation>Próximo: %1, %2.</translation>
    </message>
    <message>
        <source>Next: %1, on the range the main window shows.</source>
        <translation>Próximo: %1, na faixa exibida na janela principal.</translation>
    </message>
    <message>
        <source>Line %1 not read: %2.</source>
        <translation>Linha %1 não lida: %2.</translation>
    </message>
    <message>
        <source>Agendas (*.csv *.txt)</source>
        <translation>Pautas (*.csv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>The times of this meeting have not been saved or exported. Replace the agenda and lose them?</source>
        <translation>Os tempos desta reunião não foram salvos nem exportados. Substituir a pauta e perdê-los?</translation>
    </message>
    <message>
        <source>Open agenda</source>
        <translation>Abrir pauta</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;. %2</source>
        <translation>Não foi possível abrir “%1”. %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 MB: it is no agenda</source>
        <translation>“%1” tem mais de %2 MB: não é uma pauta</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;. %2</source>
        <translation>Não foi possível salvar “%1”. %2</translation>
    </message>
    <message>
        <source>agenda.csv</source>
        <translation>pauta.csv</translation>
    </message>
    <message>
        <source>Save agenda</source>
        <translation>Salvar pauta</translation>
    </message>
    <message>
        <source>Agenda saved to &quot;%1&quot;.</source>
        <translation>Pauta salva em “%1”.</translation>
    </message>
    <message>
        <source>meeting.csv</source>
        <translation>reuniao.csv</translation>
    </message>
    <message>
        <source>Export the meeting</source>
        <translation>Exportar a reunião</translation>
    </message>
    <message>
        <source>Meeting exported to &quot;%1&quot;.</source>
        <translation>Reunião exportada para “%1”.</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) pasted.</source>
        <translation>
            <numerusform>%n linha colada.</numerusform>
            <numerusform>%n linhas coladas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) read from &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n linha lida de “%1”.</numerusform>
            <numerusform>%n linhas lidas de “%1”.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %n more line(s).</source>
        <translation>
            <numerusform>… e mais %n linha.</numerusform>
            <numerusform>… e mais %n linhas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of &quot;%1&quot; could not be read; the agenda has the rows of the others.</source>
        <translation>
            <numerusform>Não foi possível ler %n linha de “%1”; a pauta contém as linhas das demais.</numerusform>
            <numerusform>Não foi possível ler %n linhas de “%1”; a pauta contém as linhas das demais.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves the running clock back by 5 seconds (Ctrl+Down)</source>
        <translation>Atrasa em 5 segundos o cronômetro em andamento (Ctrl+Baixo)</translation>
    </message>
    <message>
        <source>Moves the running clock forward by 5 seconds (Ctrl+Up)</source>
        <translation>Adianta em 5 segundos o cronômetro em andamento (Ctrl+Cima)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <comment>what is undone, such as &quot;edit of name&quot;</comment>
        <translation>Desfazer: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <comment>what is redone, such as &quot;edit of name&quot;</comment>
        <translation>Refazer: %1</translation>
    </message>
    <message>
        <source>opening of &quot;%1&quot;</source>
        <translation>abertura de “%1”</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time of day: type a planned start such as &quot;19:30&quot;, or nothing.</source>
        <translation>&quot;%1&quot; não é uma hora do dia: digite um início previsto como &quot;19:30&quot;, ou nada.</translation>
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
        <translation>%1 atrasado em relação ao previsto.</translation>
    </message>
    <message>
        <source>%1 ahead of plan.</source>
        <translation>%1 adiantado em relação ao previsto.</translation>
    </message>
    <message>
        <source>On plan.</source>
        <translation>Dentro do previsto.</translation>
    </message>
    <message>
        <source>Planned end %1, expected end %2.</source>
        <translation>Fim previsto %1, fim estimado %2.</translation>
    </message>
</context>
<context>
    <name>ClockPanelMenu</name>
    <message>
        <source>&amp;Speaker view</source>
        <translation>&amp;Visão do orador</translation>
    </message>
    <message>
        <source>&amp;Lectern page on phones…</source>
        <translation>Página da &amp;tribuna no celular…</translation>
    </message>
    <message>
        <source>Meeting &amp;agenda…</source>
        <translation>&amp;Pauta da reunião…</translation>
    </message>
    <message>
        <source>Clock &amp;forward 5 s</source>
        <translation>&amp;Adiantar o cronômetro 5 s</translation>
    </message>
    <message>
        <source>Clock &amp;back 5 s</source>
        <translation>Atra&amp;sar o cronômetro 5 s</translation>
    </message>
    <message>
        <source>&amp;Blank speaker view</source>
        <translation>&amp;Escurecer a visão do orador</translation>
    </message>
    <message>
        <source>Right-click or Shift+F10: speaker view, lectern page, agenda, clock correction, message to the speaker</source>
        <translation>Clique com o botão direito ou Shift+F10: visão do orador, página da tribuna, pauta, correção do cronômetro, mensagem ao orador</translation>
    </message>
    <message>
        <source>&amp;Next speaker</source>
        <translation>Pró&amp;ximo orador</translation>
    </message>
    <message>
        <source>Signal names and shapes on the speaker view</source>
        <translation>Nomes e formas dos sinais na visão do orador</translation>
    </message>
    <message>
        <source>&amp;Clear message</source>
        <translation>&amp;Apagar a mensagem</translation>
    </message>
    <message>
        <source>&amp;Message to the speaker…</source>
        <translation>&amp;Mensagem ao orador…</translation>
    </message>
    <message>
        <source>Signals spoken aloud</source>
        <translation>Sinais falados em voz alta</translation>
    </message>
    <message>
        <source>The computer&apos;s voice says each signal as its lamp lights: green, yellow, red (F9)</source>
        <translation>A voz do computador diz cada sinal quando sua lâmpada acende: verde, amarelo, vermelho (F9)</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>The printer cannot begin the print job</source>
        <translation>A impressora não consegue iniciar o trabalho de impressão</translation>
    </message>
    <message>
        <source>The printer did not accept the print job</source>
        <translation>A impressora não aceitou o trabalho de impressão</translation>
    </message>
    <message>
        <source>The print server did not take the report for printer &quot;%1&quot;: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 what the print server answered.</extracomment>
        <translation>O servidor de impressão não aceitou o relatório para a impressora “%1”: %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason the system gives.</extracomment>
        <translation>Não foi possível criar o arquivo “%1”. %2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Erro de gravação</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>É um pipe nomeado, não um arquivo</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>É um socket, não um arquivo</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Nenhuma impressora padrão está selecionada</translation>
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
        <translation>A página da tribuna não está instalada com esta cópia do Lecternlamp (%1 não foi encontrado em %2).</translation>
    </message>
    <message>
        <source>The lectern page could not be loaded: %1</source>
        <translation>Não foi possível carregar a página da tribuna: %1</translation>
    </message>
</context>
<context>
    <name>LecternPageSwitch</name>
    <message>
        <source>The timer&apos;s window is waiting for an answer</source>
        <translation>Uma janela do cronômetro está esperando uma resposta</translation>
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
        <translation>Sem conexão</translation>
    </message>
    <message>
        <source>If the laptop changed networks, scan the new code</source>
        <extracomment>Added under &quot;No connection&quot; when it lasts: the computer running the timer may have moved to another network, and its window then shows a new code for the phone to scan.</extracomment>
        <translation>Se o notebook mudou de rede, leia o novo código</translation>
    </message>
    <message>
        <source>This address has expired: scan the new code</source>
        <translation>Este endereço expirou: leia o novo código</translation>
    </message>
    <message>
        <source>No signal</source>
        <extracomment>Said by the page to a screen reader while no lamp is lit.</extracomment>
        <translation>Sem sinal</translation>
    </message>
    <message>
        <source>Too many taps: wait a moment</source>
        <translation>Toques demais: aguarde um momento</translation>
    </message>
    <message>
        <source>This address can only show the timer</source>
        <translation>Este endereço só pode mostrar o cronômetro</translation>
    </message>
    <message>
        <source>Colour names</source>
        <extracomment>The view page&apos;s button that writes the lit lamp&apos;s colour under the clock.</extracomment>
        <translation>Nomes das cores</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The control page&apos;s buttons: F1, F2, F3 and F4 on the main window.</extracomment>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>Count-down</source>
        <translation>Contagem regressiva</translation>
    </message>
    <message>
        <source>Next range</source>
        <translation>Próxima faixa</translation>
    </message>
    <message>
        <source>%1–%2 min</source>
        <extracomment>The control page&apos;s range: %1 and %2 are its minimum and maximum in minutes.</extracomment>
        <translation>%1–%2 min</translation>
    </message>
    <message>
        <source>Lecternlamp control</source>
        <translation>Controle do Lecternlamp</translation>
    </message>
    <message>
        <source>Lecternlamp overlay</source>
        <translation>Sobreposição do Lecternlamp</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The code of this translation&apos;s language as web pages name it: de, ja, pt-BR, zh-Hans…</extracomment>
        <translation>pt-BR</translation>
    </message>
    <message>
        <source>Too many devices are connected to this timer</source>
        <translation>Há dispositivos demais conectados a este cronômetro</translation>
    </message>
    <message>
        <source>Vibrate</source>
        <extracomment>The view page&apos;s button that makes the phone vibrate at each new signal.</extracomment>
        <translation>Vibração</translation>
    </message>
    <message>
        <source>Message to the speaker</source>
        <extracomment>The control page&apos;s part that sends a message shown large to the speaker.</extracomment>
        <translation>Mensagem ao orador</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>The control page&apos;s button that shows the text typed beside it to the speaker.</extracomment>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Clear message</source>
        <translation>Apagar a mensagem</translation>
    </message>
    <message>
        <source>The message was not shown</source>
        <translation>A mensagem não foi mostrada</translation>
    </message>
</context>
<context>
    <name>LecternPageWindow</name>
    <message>
        <source>Stop sharing</source>
        <translation>Parar de compartilhar</translation>
    </message>
    <message>
        <source>Lecternlamp lectern page</source>
        <translation>Lecternlamp: página da tribuna</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>&amp;Network:</source>
        <translation>&amp;Rede:</translation>
    </message>
    <message>
        <source>Speaker&apos;s view</source>
        <translation>Visão do orador</translation>
    </message>
    <message>
        <source>Open it on the phone or tablet at the lectern; a tap makes it full-screen.</source>
        <translation>Abra no celular ou tablet da tribuna; um toque a coloca em tela cheia.</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Controle</translation>
    </message>
    <message>
        <source>Runs the timer: give it only to the one who times the meeting.</source>
        <translation>Comanda o cronômetro: entregue-a só a quem cronometra a reunião.</translation>
    </message>
    <message>
        <source>Overlay for a streaming tool on this computer:</source>
        <translation>Sobreposição para um programa de transmissão neste computador:</translation>
    </message>
    <message>
        <source>No device connected</source>
        <translation>Nenhum dispositivo conectado</translation>
    </message>
    <message>
        <source>This computer is on no network, so no phone can reach the pages: join the room&apos;s network (or a phone&apos;s hotspot). Until then the pages open only on this computer.</source>
        <translation>Este computador não está em nenhuma rede, então nenhum celular consegue acessar as páginas: conecte-se à rede da sala (ou ao hotspot de um celular). Até lá, as páginas só abrem neste computador.</translation>
    </message>
    <message>
        <source>The timer is shared on this computer&apos;s network, on port %1. Devices on the same network open the pages below.</source>
        <translation>O cronômetro está compartilhado na rede deste computador, na porta %1. Os dispositivos da mesma rede abrem as páginas abaixo.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Para de compartilhar e fecha a janela (Esc)</translation>
    </message>
</context>
<context>
    <name>LecternServer</name>
    <message>
        <source>The lectern page cannot listen on port %1: %2</source>
        <translation>A página da tribuna não consegue escutar na porta %1: %2</translation>
    </message>
    <message>
        <source>The lectern page cannot listen on any port from %1 to %2: %3</source>
        <translation>A página da tribuna não consegue escutar em nenhuma porta de %1 a %2: %3</translation>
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
        <translation>Avaliação</translation>
    </message>
    <message>
        <source>Table Topics</source>
        <extracomment>The heading of the range for the short improvised speeches on a topic given at the meeting.</extracomment>
        <translation>Improviso</translation>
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
        <translation>Linha divisória</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <extracomment>May take two lines.</extracomment>
        <translation>Tocar sons</translation>
    </message>
    <message>
        <source>PMA</source>
        <extracomment>Post Maximum Applause: the seconds after the maximum at which the applause sounds.</extracomment>
        <translation>APM</translation>
    </message>
    <message>
        <source>T-Report</source>
        <extracomment>Opens the timer report.</extracomment>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Record Times</source>
        <extracomment>When checked, Stop asks for the speaker&apos;s name and adds the time to the report.</extracomment>
        <translation>Anotar tempo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>CntDown</source>
        <extracomment>Count down: starts a count-down of ten seconds.</extracomment>
        <translation>Regressiva</translation>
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
        <translation>Luz amarela</translation>
    </message>
    <message>
        <source>Red lamp</source>
        <translation>Luz vermelha</translation>
    </message>
    <message>
        <source>idle</source>
        <extracomment>What a screen reader says of a signal lamp that is dark.</extracomment>
        <translation>apagada</translation>
    </message>
    <message>
        <source>armed</source>
        <extracomment>What a screen reader says of a signal lamp that is hatched: it will light at the next signal.</extracomment>
        <translation>pronta</translation>
    </message>
    <message>
        <source>lit</source>
        <extracomment>What a screen reader says of a signal lamp that is lit.</extracomment>
        <translation>acesa</translation>
    </message>
</context>
<context>
    <name>NamePrompt</name>
    <message>
        <source>Record Time</source>
        <extracomment>The prompt&apos;s title, then its question; the English question keeps a slip that earlier versions showed: translate it as &quot;Enter the speaker&apos;s name&quot;.</extracomment>
        <translation>Anotar tempo</translation>
    </message>
    <message>
        <source>Enter Spearker&apos;s Name</source>
        <translation>Digite o nome do orador</translation>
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
        <translation>Relatório do cronometrista</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Conclua</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>A ready message shown large to the speaker: the time is up.</extracomment>
        <translation>Tempo esgotado</translation>
    </message>
    <message>
        <source>Louder</source>
        <extracomment>A ready message shown large to the speaker: the room cannot hear well.</extracomment>
        <translation>Mais alto</translation>
    </message>
    <message>
        <source>Slow down</source>
        <extracomment>A ready message shown large to the speaker: speak more slowly.</extracomment>
        <translation>Mais devagar</translation>
    </message>
    <message>
        <source>The message is empty: type a few words</source>
        <translation>A mensagem está vazia: digite algumas palavras</translation>
    </message>
    <message>
        <source>The message is too long: at most %1 characters</source>
        <extracomment>%1 is the most characters a message may have (80).</extracomment>
        <translation>A mensagem é longa demais: no máximo %1 caracteres</translation>
    </message>
    <message>
        <source>The message cannot hold a line break, a tab or another control character</source>
        <translation>A mensagem não pode conter quebra de linha, tabulação nem outro caractere de controle</translation>
    </message>
    <message>
        <source>There is no such ready message</source>
        <translation>Essa mensagem pronta não existe</translation>
    </message>
</context>
<context>
    <name>SpeakerMessageDialog</name>
    <message>
        <source>Message to the speaker</source>
        <translation>Mensagem ao orador</translation>
    </message>
    <message>
        <source>&amp;Own message (at most %1 characters):</source>
        <translation>Mensagem &amp;própria (no máximo %1 caracteres):</translation>
    </message>
    <message>
        <source>Own message</source>
        <translation>Mensagem própria</translation>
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
        <translation>Lecternlamp: visão do orador</translation>
    </message>
    <message>
        <source>Speaker view</source>
        <translation>Visão do orador</translation>
    </message>
    <message>
        <source>green</source>
        <extracomment>What a screen reader says of the view&apos;s colour.</extracomment>
        <translation>verde</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarelo</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>Written beside a circle above the speaker view&apos;s clock when it is green.</extracomment>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>Written beside a triangle above the speaker view&apos;s clock when it is yellow.</extracomment>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Written beside a square above the speaker view&apos;s clock when it is red.</extracomment>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Signal &amp;names and shapes</source>
        <translation>&amp;Nomes e formas dos sinais</translation>
    </message>
    <message>
        <source>Keep &amp;above other windows</source>
        <translation>Manter &amp;acima das outras janelas</translation>
    </message>
    <message>
        <source>Message to the speaker</source>
        <extracomment>What a screen reader says the speaker view&apos;s message is; its name is the message itself.</extracomment>
        <translation>Mensagem ao orador</translation>
    </message>
    <message>
        <source>&amp;Message to the speaker</source>
        <translation>&amp;Mensagem ao orador</translation>
    </message>
    <message>
        <source>&amp;Own message…</source>
        <translation>Mensagem &amp;própria…</translation>
    </message>
    <message>
        <source>&amp;Clear message</source>
        <translation>&amp;Apagar a mensagem</translation>
    </message>
</context>
<context>
    <name>SpokenSignal</name>
    <message>
        <source>The speech service does not answer: speech-dispatcher and a voice for it (espeak-ng) are needed.</source>
        <translation>O serviço de voz não responde: são necessários o speech-dispatcher e uma voz para ele (espeak-ng).</translation>
    </message>
    <message>
        <source>Qt&apos;s speech plugin is not installed (qt6-speech-speechd-plugin).</source>
        <translation>O plugin de voz do Qt não está instalado (qt6-speech-speechd-plugin).</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>Spoken aloud by the computer&apos;s voice when the green lamp lights.</extracomment>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>Spoken aloud by the computer&apos;s voice when the yellow lamp lights.</extracomment>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Spoken aloud by the computer&apos;s voice when the red lamp lights.</extracomment>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language of this translation as a locale names it (de, fr, pt_BR, zh_CN…): the computer&apos;s voice that speaks the signals is chosen by it.</extracomment>
        <translation>pt_BR</translation>
    </message>
    <message>
        <source>The Windows version of Lecternlamp has no voice.</source>
        <translation>A versão do Lecternlamp para Windows não tem voz.</translation>
    </message>
</context>
</TS>
