// Offline: the service worker (sw.js, written at build time) keeps the whole
// site of one build. A newer build waits until the page loads it; the page
// offers to load it.
import { $ } from "./dom.js";
import { figures } from "./figures.js";

export function setUpOffline() {
  if (!("serviceWorker" in navigator) || !window.isSecureContext) return;
  const workers = navigator.serviceWorker;
  let controlled = Boolean(workers.controller);
  const offer = (waiting) => {
    $("update-notice").hidden = false;
    $("update-load").onclick = () => waiting.postMessage("take-over");
  };
  workers.register("sw.js").then((registration) => {
    if (registration.waiting && controlled) offer(registration.waiting);
    registration.addEventListener("updatefound", () => {
      const installing = registration.installing;
      installing?.addEventListener("statechange", () => {
        if (installing.state === "installed" && workers.controller) offer(installing);
      });
    });
  }).catch((error) => {
    figures.offlineError = String(error);
  });
  // The first visit's worker takes the page over without a reload; a new
  // build's, which the user asked for, reloads the page from its cache.
  let reloading = false;
  workers.addEventListener("controllerchange", () => {
    if (!controlled) {
      controlled = true;
      return;
    }
    if (reloading) return;
    reloading = true;
    location.reload();
  });
}
