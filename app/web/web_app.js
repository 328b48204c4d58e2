// The program's page as a web app (inlined into the page): its manifest, which lets a browser
// install it, the manifest's icon as the page's, and its service worker (sw.js), which keeps the
// page's files for a start without the network. All only when the page comes from a web server
// (from a file a browser fetches none of them, and says so on its console), and only once the
// program has drawn its first frame, so that nothing else is fetched while the page starts.
// When the worker of a new build has been installed while the page runs, a line over the canvas
// says so and takes it: "A new version is ready: reload".
(function() {
  if (location.protocol === 'file:') return;
  var updateLine = document.createElement('p');
  updateLine.id = 'update';
  updateLine.className = 'over';
  updateLine.hidden = true;
  updateLine.setAttribute('role', 'status');
  var reload = document.createElement('button');
  reload.type = 'button';
  reload.textContent = 'reload';
  updateLine.append('A new version is ready: ', reload);
  document.getElementById('stage').appendChild(updateLine);

  // The new build's worker takes over every page of the build before, which then reloads.
  function offerNewVersion(registration) {
    updateLine.hidden = false;
    reload.onclick = function() {
      if (registration.waiting) {
        navigator.serviceWorker.addEventListener('controllerchange', function() {
          location.reload();
        });
        registration.waiting.postMessage('take-new-version');
      } else {
        location.reload();
      }
    };
  }

  // A worker installed while the page runs is news, but for the first worker of a first visit,
  // which keeps the build the page runs.
  function watchForNewVersions(registration) {
    var running = navigator.serviceWorker.controller;
    var firstWorker = running ? null : registration.installing;
    function followInstall(installing) {
      if (installing === firstWorker) return;
      installing.addEventListener('statechange', function() {
        if (installing.state === 'installed') offerNewVersion(registration);
      });
    }
    if (running && registration.waiting) offerNewVersion(registration);
    if (registration.installing) followInstall(registration.installing);
    registration.addEventListener('updatefound', function() {
      followInstall(registration.installing);
    });
    // Another page of the program took the new version.
    navigator.serviceWorker.addEventListener('controllerchange', function() {
      if (running && navigator.serviceWorker.controller !== running) {
        offerNewVersion(registration);
      }
    });
    if (running) registration.update().catch(function() {});  // offline: the kept build runs
  }

  function addWebApp() {
    document.querySelector('link[rel="icon"]').href = 'icon-192.webp';
    var manifest = document.createElement('link');
    manifest.rel = 'manifest';
    manifest.href = 'manifest.webmanifest';
    document.head.appendChild(manifest);
    if ('serviceWorker' in navigator) {
      navigator.serviceWorker.register('sw.js').then(watchForNewVersions, function(error) {
        console.error('The page cannot be kept for use without the network: ' + error.message);
      });
    }
  }

  // The program's main() runs just after this and asks for its first frame: a frame asked for
  // now runs just before that one, and one asked for from it just after.
  var startRuntime = Module.onRuntimeInitialized;
  Module.onRuntimeInitialized = function() {
    startRuntime.apply(this, arguments);
    requestAnimationFrame(function() { requestAnimationFrame(addWebApp); });
  };
})();
