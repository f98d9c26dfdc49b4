// Registers the service worker (sw.js) that keeps the site for use without a network. A file of
// its own, because the Content-Security-Policy allows no inline script. It registers once the
// page has loaded, so that the page's first answer does not wait for the worker's downloads.
'use strict';

if ('serviceWorker' in navigator) {
  const register = () => {
    navigator.serviceWorker.register('./sw.js', { scope: './' }).catch((error) => {
      // Where no worker may run (storage switched off) the page still works online.
      console.warn('Zerelvo: the page will not work offline:', error);
    });
  };
  if (document.readyState === 'complete') register();
  else window.addEventListener('load', register, { once: true });
}
