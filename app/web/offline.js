// The program's page for use offline (inlined into the page): registers its service worker
// (sw.js), which keeps the page's files for a start without the network.
if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  navigator.serviceWorker.register('sw.js').catch(function(error) {
    console.error('The page cannot be kept for use without the network: ' + error.message);
  });
}
