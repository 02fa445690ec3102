// The lectern page's script, shared by the view, control and overlay pages (the page kind is
// <body data-page>). It follows the timer through the server's WebSocket and never shows a signal
// it has not just heard: after 2 s of silence or a closed socket the page turns grey and says
// so, and it reconnects by itself.
'use strict';

(() => {
  const page = document.body.dataset.page;
  const byId = (id) => document.getElementById(id);

  // The server sends something (a state or "alive") at least every 1.25 s: 2 s of silence leaves
  // 0.75 s for a late message, and shows a lost link well within 3 s.
  const SILENCE_MS = 2000;
  const RETRY_MS = [250, 500, 1000, 2000];
  const RESEND_WITHIN_MS = 10000; // an unanswered tap older than this is not sent again
  // The words, in English, or in the language the program speaks: the server gives them in the
  // page's data block (id "texts"), which is never run.
  const TEXTS = Object.assign({
    connecting: 'Connecting…',
    lost: 'No connection',
    expired: 'This address has expired: scan the new code',
    noSignal: 'No signal',
    rate: 'Too many taps: wait a moment',
    refused: 'This address can only show the timer',
    namesOn: 'Colour names',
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
  let state = null; // the timer's state as last heard on the live socket
  let showNames = location.hash === '#names';
  const pending = new Map(); // control: id -> {command, at} until acknowledged

  // ---- The link -----------------------------------------------------------------------------

  function socketUrl() {
    const url = new URL('socket', location.href);
    url.protocol = location.protocol === 'https:' ? 'wss:' : 'ws:';
    url.search = '';
    url.hash = '';
    return url.href;
  }

  function connect() {
    retryTimer = 0;
    if (document.body.dataset.link === 'expired')
      return;
    const ws = new WebSocket(socketUrl());
    socket = ws;
    heardAt = Date.now();
    helloSeen = false;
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
      if (helloSeen) {
        retry();
        return;
      }
      // Closed before hello: a refused key (403) looks the same to the script as a server that
      // is down, so the page itself is asked.
      addressRefused().then((refused) => {
        if (refused)
          setLink('expired');
        else
          retry();
      });
    };
  }

  // Drops the current socket without waiting for it to close.
  function abandon() {
    if (!socket)
      return;
    const ws = socket;
    socket = null;
    ws.onmessage = ws.onclose = null;
    try {
      ws.close();
    } catch (e) { /* already closing */ }
  }

  function retry() {
    if (retryTimer || document.body.dataset.link === 'expired')
      return;
    const delay = RETRY_MS[Math.min(failures, RETRY_MS.length - 1)];
    failures += 1;
    retryTimer = setTimeout(connect, delay);
  }

  function addressRefused() {
    const abort = new AbortController();
    const timer = setTimeout(() => abort.abort(), 2000);
    return fetch(location.pathname + location.search, { method: 'HEAD', cache: 'no-store', signal: abort.signal })
      .then((answer) => answer.status === 403, () => false)
      .finally(() => clearTimeout(timer));
  }

  // Silence means a stopped server or a broken network: say so, then try again.
  function watch() {
    if (socket && Date.now() - heardAt > SILENCE_MS) {
      abandon();
      setLink('lost');
      retry();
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
    setText('status', status);
    setText('clock', live ? String(state.clock) : '');
    setText('live', live ? (signalName(state.signal) || TEXTS.noSignal) : status);
    // Past the maximum and its grace under club rules: the red flashes (lectern.css).
    document.body.toggleAttribute('data-overtime', live && state.overtime === true);
    if (page === 'view')
      renderView(live);
    else if (page === 'control')
      renderControl(live);
    else if (page === 'overlay')
      renderOverlay(live);
  }

  function renderView(live) {
    const colour = live ? colourOf(state.colour) : '';
    document.body.style.backgroundColor = colour;
    document.body.style.color = live ? textColourOn(colour) : '';
    setText('signal-name', live && showNames ? signalName(state.signal) : '');
    fitClock();
  }

  function renderControl(live) {
    const lamp = byId('lamp');
    lamp.style.backgroundColor = live && state.signal !== 'none' ? colourOf(state.colour) : '';
    setText('signal-name', live ? signalName(state.signal) : '');
    const range = live && state.range ? state.range : null;
    setText('range', range ? TEXTS.range.replace('%1', range.min).replace('%2', range.max) : '');
    setText('start-stop', live && state.running ? TEXTS.stop : TEXTS.start);
    for (const button of document.querySelectorAll('button[data-command]'))
      button.disabled = !live;
  }

  function renderOverlay(live) {
    byId('lamp').style.backgroundColor = live && state.signal !== 'none' ? colourOf(state.colour) : '';
  }

  // The view's clock as large as the screen allows, in either orientation.
  function fitClock() {
    const clock = byId('clock');
    if (!clock.textContent)
      return;
    clock.style.fontSize = '100px';
    const box = clock.getBoundingClientRect();
    const height = byId('signal-name').textContent ? 0.5 : 0.62;
    const size = Math.floor(100 * Math.min(0.92 * window.innerWidth / box.width,
                                           height * window.innerHeight / box.height));
    clock.style.fontSize = `${Math.max(size, 8)}px`;
  }

  // ---- The control page's commands --------------------------------------------------------------

  function newId() {
    const bytes = new Uint8Array(12);
    crypto.getRandomValues(bytes);
    return Array.from(bytes, (b) => b.toString(16).padStart(2, '0')).join('');
  }

  function transmit(id, command) {
    if (socket && helloSeen && socket.readyState === WebSocket.OPEN)
      socket.send(JSON.stringify({ id, command }));
  }

  function tap(command) {
    const id = newId();
    pending.set(id, { command, at: Date.now() });
    transmit(id, command);
  }

  // The same ids again after a reconnection: the server runs each id once.
  function resendPending() {
    const now = Date.now();
    for (const [id, entry] of pending) {
      if (now - entry.at > RESEND_WITHIN_MS)
        pending.delete(id);
      else
        transmit(id, entry.command);
    }
  }

  let noticeTimer = 0;
  function acknowledged(message) {
    pending.delete(message.id);
    const notice = TEXTS[message.result];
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
    document.body.addEventListener('click', () => {
      goFullScreen();
      keepAwake();
    });
    window.addEventListener('resize', fitClock);
    document.addEventListener('fullscreenchange', fitClock);
  }

  function setUpControl() {
    for (const button of document.querySelectorAll('button[data-command]')) {
      button.addEventListener('click', () => {
        tap(button.dataset.command);
        keepAwake();
      });
    }
  }

  function setUpOverlay() {
    const asked = parseInt(new URLSearchParams(location.search).get('size'), 10);
    const size = Number.isFinite(asked) ? Math.min(Math.max(asked, 24), 1000) : 160;
    document.documentElement.style.setProperty('--lamp', `${size}px`);
  }

  // The words the page's HTML holds, in the program's language.
  for (const element of document.querySelectorAll('[data-text]'))
    element.textContent = TEXTS[element.dataset.text] || element.textContent;
  if (page === 'control' || page === 'overlay')
    document.title = TEXTS[`${page}Title`];

  if (page === 'view')
    setUpView();
  else if (page === 'control')
    setUpControl();
  else if (page === 'overlay')
    setUpOverlay();
  if (page !== 'overlay') {
    keepAwake();
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'visible')
        keepAwake();
    });
  }
  // Timers wait in a hidden tab: check at once when it is seen again.
  document.addEventListener('visibilitychange', watch);
  setInterval(watch, 100);
  render();
  connect();
})();
