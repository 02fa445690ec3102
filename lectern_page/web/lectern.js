// The lectern page's script, shared by the view, control and overlay pages (the page kind is
// <body data-page>). It follows the timer through the server's WebSocket and never shows a signal
// it has not just heard: after 2 s of silence or a closed socket the page turns grey and says
// so, and it reconnects by itself; after 6 s more it says what to do if the computer has moved to
// another network.
'use strict';

(() => {
  const page = document.body.dataset.page;
  const byId = (id) => document.getElementById(id);

  // The server sends something (a state or "alive") at least every 1.25 s: 2 s of silence leaves
  // 0.75 s for a late message, and shows a lost link well within 3 s.
  const SILENCE_MS = 2000;
  // A socket that has not opened within 2 s is given up and another one tried, so that every
  // engine retries as promptly: Firefox holds a new socket back while an earlier one to the same
  // server is still connecting, and a connection that nothing answers stays so for 20 s.
  const OPEN_WITHIN_MS = 2000;
  const RETRY_MS = [250, 500, 1000, 2000];
  const ASK_WITHIN_MS = 2000; // a question about the page's own address gets this long an answer
  // "No connection" for this long: a phone that reaches the computer no more may be on a network
  // the computer has left (the window then shows a new code).
  const HINT_AFTER_MS = 6000;
  const RESEND_WITHIN_MS = 10000; // an unanswered tap older than this is not sent again
  // The words, in English, or in the language the program speaks: the server gives them in the
  // page's data block (id "texts"), which is never run.
  const TEXTS = Object.assign({
    connecting: 'Connecting…',
    lost: 'No connection',
    changedNetwork: 'If the laptop changed networks, scan the new code',
    expired: 'This address has expired: scan the new code',
    noSignal: 'No signal',
    rate: 'Too many taps: wait a moment',
    refused: 'This address can only show the timer',
    namesOn: 'Colour names',
    vibrate: 'Vibrate',
    green: 'Green',
    yellow: 'Yellow',
    red: 'Red',
    start: 'Start',
    stop: 'Stop',
    reset: 'Reset',
    countdown: 'Count-down',
    nextRange: 'Next range',
    range: '%1–%2 min',
    controlTitle: 'Lecternlamp control',
    overlayTitle: 'Lecternlamp overlay',
    messageHeading: 'Message to the speaker',
    readyWrapUp: 'Wrap up',
    readyTime: 'Time',
    readyLouder: 'Louder',
    readySlowDown: 'Slow down',
    showMessage: 'Show',
    clearMessage: 'Clear message',
    invalid: 'The message was not shown',
  }, givenTexts());
  const SIGNAL_NAMES = { green: TEXTS.green, yellow: TEXTS.yellow, red: TEXTS.red };

  function givenTexts() {
    const block = byId('texts');
    try {
      const given = block ? JSON.parse(block.textContent) : {};
      return given && typeof given === 'object' ? given : {};
    } catch (error) {
      return {};
    }
  }

  let socket = null;
  let heardAt = 0;
  let helloSeen = false;
  let failures = 0;
  let retryTimer = 0;
  let asking = false; // a question about the page's address is on its way
  let openTimer = 0;
  let lostSince = 0; // when the page last began to say "No connection"
  let hinted = false;
  let state = null; // the timer's state as last heard on the live socket
  let showNames = location.hash === '#names';
  // Off at each load: a phone vibrates only after a tap on the page, and the button's is that tap.
  let vibrating = false;
  let feltSignal = null; // the signal last heard while live, kept through an outage
  let overlaySize = 160; // the overlay's ?size=, its lamp's diameter where that fits
  const pending = new Map(); // control: id -> {command, fields, at} until acknowledged

  // ---- The link -----------------------------------------------------------------------------

  function socketUrl() {
    const url = new URL('socket', location.href);
    url.protocol = location.protocol === 'https:' ? 'wss:' : 'ws:';
    url.search = '';
    url.hash = '';
    return url.href;
  }

  function connect() {
    if (document.body.dataset.link === 'expired')
      return;
    const ws = new WebSocket(socketUrl());
    socket = ws;
    heardAt = Date.now();
    helloSeen = false;
    clearTimeout(openTimer);
    openTimer = setTimeout(() => {
      if (ws === socket && ws.readyState === WebSocket.CONNECTING) {
        abandon();
        setLink('lost');
        retry();
      }
    }, OPEN_WITHIN_MS);
    ws.onopen = () => clearTimeout(openTimer);
    ws.onmessage = (event) => {
      if (ws !== socket)
        return;
      heardAt = Date.now();
      received(event.data);
    };
    ws.onclose = () => {
      if (ws !== socket)
        return;
      socket = null;
      setLink('lost');
      retry();
    };
  }

  // Drops the current socket without waiting for it to close.
  function abandon() {
    if (!socket)
      return;
    const ws = socket;
    socket = null;
    clearTimeout(openTimer);
    ws.onopen = ws.onmessage = ws.onclose = null;
    try {
      ws.close();
    } catch (e) { /* already closing */ }
  }

  // Tries again after the next of RETRY_MS, counted from `since` (now, or when the last try began).
  function retry(since = Date.now()) {
    if (retryTimer || asking || document.body.dataset.link === 'expired')
      return;
    const delay = RETRY_MS[Math.min(failures, RETRY_MS.length - 1)];
    failures += 1;
    retryTimer = setTimeout(reconnect, Math.max(0, since + delay - Date.now()));
  }

  // A lost link is found again by asking for the page's own address over plain HTTP, and only
  // once the server answers is a socket opened. Firefox holds each new socket to a server back
  // after failed ones, longer with each failure up to a minute, so a page that tried sockets all
  // through an outage would come back long after the server; and a refused key (403), which a
  // socket cannot tell from a server that is down, says that the address has expired.
  function reconnect() {
    retryTimer = 0;
    asking = true;
    const began = Date.now();
    const abort = new AbortController();
    const timer = setTimeout(() => abort.abort(), ASK_WITHIN_MS);
    fetch(location.pathname + location.search, { method: 'HEAD', cache: 'no-store', signal: abort.signal })
      .then((answer) => answer.status, () => 0)
      .then((status) => {
        clearTimeout(timer);
        asking = false;
        if (status === 403)
          setLink('expired');
        else if (status === 200)
          connect();
        else
          retry(began);
      });
  }

  // Silence means a stopped server or a broken network: say so, then try again.
  function watch() {
    if (socket && Date.now() - heardAt > SILENCE_MS) {
      abandon();
      setLink('lost');
      retry();
    }
    if (!hinted && document.body.dataset.link === 'lost' && Date.now() - lostSince >= HINT_AFTER_MS) {
      hinted = true;
      render();
    }
  }

  function received(text) {
    let message;
    try {
      message = JSON.parse(text);
    } catch (e) {
      return;
    }
    if (!message || typeof message !== 'object')
      return;
    if (message.type === 'hello') {
      helloSeen = true;
      failures = 0;
      resendPending();
    } else if (message.type === 'state' && helloSeen) {
      feel(message.signal);
      state = message;
      setLink('live');
    } else if (message.type === 'ack') {
      acknowledged(message);
    }
  }

  function setLink(link) {
    if (document.body.dataset.link === 'expired')
      return;
    if (link !== 'live')
      state = null;
    if (link === 'lost' && document.body.dataset.link !== 'lost')
      lostSince = Date.now();
    if (link !== 'lost')
      hinted = false;
    document.body.dataset.link = link;
    render();
  }

  // ---- What the pages show --------------------------------------------------------------------

  function colourOf(value) {
    return typeof value === 'string' && /^#[0-9a-fA-F]{6}$/.test(value) ? value.toLowerCase() : '#000000';
  }

  // Black or white, whichever stands out more against `colour` (WCAG contrast).
  function textColourOn(colour) {
    const channel = (i) => {
      const c = parseInt(colour.substr(1 + 2 * i, 2), 16) / 255;
      return c <= 0.03928 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4);
    };
    const luminance = 0.2126 * channel(0) + 0.7152 * channel(1) + 0.0722 * channel(2);
    return (luminance + 0.05) / 0.05 > 1.05 / (luminance + 0.05) ? '#000000' : '#ffffff';
  }

  function signalName(signal) {
    return SIGNAL_NAMES[signal] || '';
  }

  function statusText() {
    const link = document.body.dataset.link;
    return link === 'live' ? '' : TEXTS[link];
  }

  function setText(id, text) {
    const element = byId(id);
    if (element && element.textContent !== text)
      element.textContent = text;
  }

  function render() {
    const live = state !== null;
    const status = statusText();
    // The overlay is on the computer itself, where no code is scanned.
    const hint = hinted && page !== 'overlay' ? TEXTS.changedNetwork : '';
    setText('status', status);
    setText('hint', hint);
    setText('clock', live ? String(state.clock) : '');
    setMessage(live && typeof state.message === 'string' ? state.message : '');
    setText('live', live ? (signalName(state.signal) || TEXTS.noSignal) : [status, hint].filter(Boolean).join('. '));
    // Past the maximum and its grace under club rules: the red flashes (lectern.css).
    document.body.toggleAttribute('data-overtime', live && state.overtime === true);
    if (page === 'view')
      renderView(live);
    else if (page === 'control')
      renderControl(live);
    else if (page === 'overlay')
      renderOverlay(live);
  }

  // The timer's message as the text it is: set as textContent, never as markup.
  function setMessage(text) {
    const element = byId('message');
    if (!element)
      return;
    setText('message', text);
    element.hidden = text === '';
  }

  function renderView(live) {
    const colour = live ? colourOf(state.colour) : '';
    document.body.style.backgroundColor = colour;
    document.body.style.color = live ? textColourOn(colour) : '';
    // The message's box in the colour that stands out on the lamp, its words in the lamp's.
    const message = byId('message');
    message.style.backgroundColor = live ? textColourOn(colour) : '';
    message.style.color = live ? colour : '';
    setText('signal-name', live && showNames ? signalName(state.signal) : '');
    fitClock();
  }

  // The range in the translation's words, its numbers from the first to the last one read left to
  // right as the clock does (an Arabic page would otherwise show 5–7 as 7–5).
  function setRange(range) {
    const text = range ? TEXTS.range.replace('%1', range.min).replace('%2', range.max) : '';
    const element = byId('range');
    if (!element || element.textContent === text)
      return;
    const numbers = /[0-9](?:.*[0-9])?/.exec(text);
    if (!numbers) {
      element.textContent = text;
      return;
    }
    const run = document.createElement('span');
    run.dir = 'ltr';
    run.textContent = numbers[0];
    element.replaceChildren(text.slice(0, numbers.index), run, text.slice(numbers.index + numbers[0].length));
  }

  function renderControl(live) {
    const lamp = byId('lamp');
    lamp.style.backgroundColor = live && state.signal !== 'none' ? colourOf(state.colour) : '';
    setText('signal-name', live ? signalName(state.signal) : '');
    const range = live && state.range ? state.range : null;
    setRange(range);
    setText('start-stop', live && state.running ? TEXTS.stop : TEXTS.start);
    for (const button of document.querySelectorAll('button[data-command], .messages button, .messages input'))
      button.disabled = !live;
    byId('message-clear').disabled = !live || !state.message;
  }

  function renderOverlay(live) {
    byId('lamp').style.backgroundColor = live && state.signal !== 'none' ? colourOf(state.colour) : '';
    fitOverlay();
  }

  // The overlay's lamp of the size asked for, or smaller, the clock and the spaces in proportion
  // (lectern.css sizes them all from --lamp), so that lamp and clock fit the streaming tool's
  // browser source, whatever size was asked for.
  function fitOverlay() {
    const root = document.documentElement;
    let size = overlaySize;
    // Text does not grow quite in proportion to its size: a second or third look settles it.
    for (let tries = 0; tries < 4; tries += 1) {
      root.style.setProperty('--lamp', `${size}px`);
      const [right, bottom] = overlayExtent();
      const scale = Math.min(window.innerWidth / right, window.innerHeight / bottom);
      // Without a viewport yet (a source still being set up), the size asked for.
      if (!(scale > 0) || scale >= 1)
        return;
      size = Math.floor(size * scale * 100) / 100;
    }
  }

  // How far right and down the overlay draws: its box, or its text's glyphs where they stand out
  // of it.
  function overlayExtent() {
    const box = document.querySelector('.overlay').getBoundingClientRect();
    let right = box.right;
    let bottom = box.bottom;
    // The message's whole box, padding and all.
    const message = byId('message');
    if (message.textContent) {
      const box = message.getBoundingClientRect();
      right = Math.max(right, box.right);
      bottom = Math.max(bottom, box.bottom);
    }
    for (const id of ['clock', 'status']) {
      const element = byId(id);
      if (!element.textContent)
        continue;
      const range = document.createRange();
      range.selectNodeContents(element);
      const ink = range.getBoundingClientRect();
      right = Math.max(right, ink.right);
      bottom = Math.max(bottom, ink.bottom);
    }
    return [right, bottom];
  }

  // The view's clock as large as the screen allows, in either orientation.
  function fitClock() {
    const clock = byId('clock');
    if (!clock.textContent)
      return;
    clock.style.fontSize = '100px';
    const box = clock.getBoundingClientRect();
    const height = byId('message').textContent ? 0.4 : byId('signal-name').textContent ? 0.5 : 0.62;
    const size = Math.floor(100 * Math.min(0.92 * window.innerWidth / box.width,
                                           height * window.innerHeight / box.height));
    clock.style.fontSize = `${Math.max(size, 8)}px`;
  }

  // ---- Vibrating at each signal ---------------------------------------------------------------

  // One pulse at green, two at yellow, three at red: told apart in a pocket or on a lectern.
  const PULSE_MS = 200;
  const GAP_MS = 150;
  const PULSES = { green: 1, yellow: 2, red: 3 };

  function pattern(pulses) {
    const steps = [];
    for (let i = 0; i < pulses; i += 1)
      steps.push(...(i ? [GAP_MS, PULSE_MS] : [PULSE_MS]));
    return steps;
  }

  // Only a change of signal vibrates: not each tick, not the signal found at the page's load, and
  // not the same signal found again after an outage (one that changed meanwhile does).
  function feel(signal) {
    const changed = feltSignal !== null && signal !== feltSignal;
    feltSignal = signal;
    if (changed && vibrating && PULSES[signal])
      navigator.vibrate(pattern(PULSES[signal]));
  }

  // ---- The control page's commands --------------------------------------------------------------

  function newId() {
    const bytes = new Uint8Array(12);
    crypto.getRandomValues(bytes);
    return Array.from(bytes, (b) => b.toString(16).padStart(2, '0')).join('');
  }

  // A command, and for a message its one more field: {ready: NAME} or {text: TEXT}.
  function transmit(id, command, fields) {
    if (socket && helloSeen && socket.readyState === WebSocket.OPEN)
      socket.send(JSON.stringify(Object.assign({ id, command }, fields)));
  }

  function tap(command, fields = {}) {
    const id = newId();
    pending.set(id, { command, fields, at: Date.now() });
    transmit(id, command, fields);
  }

  // The same ids again after a reconnection: the server runs each id once.
  function resendPending() {
    const now = Date.now();
    for (const [id, entry] of pending) {
      if (now - entry.at > RESEND_WITHIN_MS)
        pending.delete(id);
      else
        transmit(id, entry.command, entry.fields);
    }
  }

  let noticeTimer = 0;
  function acknowledged(message) {
    const entry = pending.get(message.id);
    pending.delete(message.id);
    // The program's own words for a message it did not show, or for a tap it did not run (a window
    // of the timer waits for an answer), put in as text.
    let notice = TEXTS[message.result];
    const reason = typeof message.reason === 'string' && message.reason ? message.reason : '';
    if (message.result === 'invalid' || message.result === 'refused')
      notice = reason || notice;
    else if (message.result === 'done' && entry && entry.fields && 'text' in entry.fields && byId('message-text'))
      byId('message-text').value = '';
    if (!notice || !byId('notice'))
      return;
    setText('notice', notice);
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(() => setText('notice', ''), 3000);
  }

  // ---- Keeping the screen on --------------------------------------------------------------------

  let wakeLock = null;
  let awakeVideo = null;

  function setAwake(how) {
    document.body.dataset.awake = how;
  }

  // The Screen Wake Lock API where the browser offers it (secure contexts only), else a tiny muted
  // video drawn by the script: browsers keep the screen on while a visible video plays.
  function keepAwake() {
    if (document.visibilityState !== 'visible')
      return;
    if (wakeLock)
      return;
    if (navigator.wakeLock) {
      navigator.wakeLock.request('screen').then((lock) => {
        wakeLock = lock;
        setAwake('wake-lock');
        lock.addEventListener('release', () => {
          wakeLock = null;
        });
      }, playAwakeVideo);
    } else {
      playAwakeVideo();
    }
  }

  function playAwakeVideo() {
    if (!awakeVideo) {
      const canvas = document.createElement('canvas');
      canvas.width = canvas.height = 2;
      if (!canvas.captureStream) {
        setAwake('none');
        return;
      }
      const paint = canvas.getContext('2d');
      let frame = 0;
      // A new frame each second keeps the stream, and the video, going.
      const draw = () => {
        paint.fillStyle = frame++ % 2 ? '#000000' : '#010101';
        paint.fillRect(0, 0, 2, 2);
      };
      draw();
      setInterval(draw, 1000);
      awakeVideo = document.createElement('video');
      awakeVideo.className = 'awake';
      awakeVideo.muted = true;
      awakeVideo.playsInline = true;
      awakeVideo.setAttribute('playsinline', '');
      awakeVideo.setAttribute('aria-hidden', 'true');
      awakeVideo.srcObject = canvas.captureStream(1);
      awakeVideo.addEventListener('playing', () => setAwake('video'));
      awakeVideo.addEventListener('pause', () => setAwake('none'));
      document.body.appendChild(awakeVideo);
    }
    // Refused without a tap on some phones: the next tap tries again.
    awakeVideo.play().catch(() => setAwake('none'));
  }

  // ---- Set-up --------------------------------------------------------------------------------

  function goFullScreen() {
    const root = document.documentElement;
    if (document.fullscreenElement || document.webkitFullscreenElement)
      return;
    const request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (request) {
      const result = request.call(root, { navigationUI: 'hide' });
      if (result && result.catch)
        result.catch(() => {});
    }
  }

  function setUpView() {
    const names = byId('names');
    names.setAttribute('aria-pressed', String(showNames));
    names.textContent = TEXTS.namesOn;
    names.addEventListener('click', (event) => {
      event.stopPropagation();
      showNames = !showNames;
      names.setAttribute('aria-pressed', String(showNames));
      history.replaceState(null, '', showNames ? '#names' : location.pathname + location.search);
      render();
    });
    setUpVibrate();
    document.body.addEventListener('click', () => {
      goFullScreen();
      keepAwake();
    });
    window.addEventListener('resize', fitClock);
    document.addEventListener('fullscreenchange', fitClock);
  }

  // Offered only where the browser can vibrate: not Safari on an iPhone, nor Firefox on a
  // desktop, nor WebKitGTK.
  function setUpVibrate() {
    const button = byId('vibrate');
    if (!('vibrate' in navigator)) {
      button.hidden = true;
      return;
    }
    button.textContent = TEXTS.vibrate;
    button.addEventListener('click', (event) => {
      event.stopPropagation();
      vibrating = !vibrating;
      button.setAttribute('aria-pressed', String(vibrating));
    });
  }

  function setUpControl() {
    for (const button of document.querySelectorAll('button[data-command]')) {
      button.addEventListener('click', () => {
        tap(button.dataset.command);
        keepAwake();
      });
    }
  }

  function setUpMessages() {
    for (const button of document.querySelectorAll('button[data-message]'))
      button.addEventListener('click', () => tap('message', { ready: button.dataset.message }));
    const field = byId('message-text');
    const send = () => tap('message', { text: field.value });
    byId('message-send').addEventListener('click', send);
    field.addEventListener('keydown', (event) => {
      if (event.key === 'Enter')
        send();
    });
    byId('message-clear').addEventListener('click', () => tap('clear-message'));
  }

  function setUpOverlay() {
    const asked = parseInt(new URLSearchParams(location.search).get('size'), 10);
    overlaySize = Number.isFinite(asked) ? Math.min(Math.max(asked, 24), 1000) : 160;
    window.addEventListener('resize', fitOverlay);
  }

  // The words the page's HTML holds, in the program's language.
  for (const element of document.querySelectorAll('[data-text]'))
    element.textContent = TEXTS[element.dataset.text] || element.textContent;
  if (page === 'control' || page === 'overlay')
    document.title = TEXTS[`${page}Title`];

  if (page === 'view')
    setUpView();
  else if (page === 'control') {
    setUpControl();
    setUpMessages();
  } else if (page === 'overlay')
    setUpOverlay();
  if (page !== 'overlay') {
    keepAwake();
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'visible')
        keepAwake();
    });
  }
  // Timers wait in a hidden tab: check at once when it is seen again, and a try that is waiting
  // (a phone that slept) is made at once.
  document.addEventListener('visibilitychange', () => {
    watch();
    if (document.visibilityState === 'visible' && retryTimer) {
      clearTimeout(retryTimer);
      reconnect();
    }
  });
  setInterval(watch, 100);
  render();
  connect();
})();
