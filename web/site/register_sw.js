// Registers the service worker (sw.js) that keeps the site for use without a network. A file of
// its own, because the Content-Security-Policy allows no inline script. It registers once the
// page has loaded, so that the page's first answer does not wait for the worker's downloads, and
// tells the page (page.js, newVersionWaiting) when a new build is waiting behind the one that
// serves it.
'use strict';

if ('serviceWorker' in navigator) {
  const register = () => {
    navigator.serviceWorker.register('./sw.js', { scope: './' }).then((registration) => {
      // Waiting behind a worker that serves this page: the first worker takes over at once.
      const waiting = (worker) => {
        if (worker && navigator.serviceWorker.controller) newVersionWaiting(worker);
      };
      waiting(registration.waiting);
      registration.addEventListener('updatefound', () => {
        const worker = registration.installing;
        worker?.addEventListener('statechange', () => {
          if (worker.state === 'installed') waiting(worker);
        });
      });
    }, (error) => {
      // Where no worker may run (storage switched off) the page still works online.
      console.warn('Zerelvo: the page will not work offline:', error);
    });
  };
  if (document.readyState === 'complete') register();
  else window.addEventListener('load', register, { once: true });
}
