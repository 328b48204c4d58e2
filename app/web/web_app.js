// The program's page as a web app (inlined into the page): its manifest, which lets a browser
// install it, the manifest's icon as the page's, and its service worker (sw.js), which keeps the
// page's files for a start without the network. All only when the page comes from a web server:
// from a file a browser fetches none of them, and says so on its console.
if (location.protocol !== 'file:') {
  document.querySelector('link[rel="icon"]').href = 'icon-192.png';
  var manifest = document.createElement('link');
  manifest.rel = 'manifest';
  manifest.href = 'manifest.webmanifest';
  document.head.appendChild(manifest);
  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').catch(function(error) {
      console.error('The page cannot be kept for use without the network: ' + error.message);
    });
  }
}
