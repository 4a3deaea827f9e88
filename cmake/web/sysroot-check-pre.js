// Node has no Web Audio: for the sysroot check (scripts/web-sysroot --check), a stand-in lets SDL
// open its web audio device as in a browser, and Module.pullAudio() asks SDL for one buffer of
// output, as the browser's audio rendering does, returning its peak.
if (typeof AudioContext === 'undefined') {
  globalThis.AudioContext = class {
    constructor() { this.sampleRate = 44100; this.destination = {}; this.state = 'running'; }
    createScriptProcessor(frames, inputs, channels) {
      const node = { connect() {}, disconnect() {} };
      Module['pullAudio'] = () => {
        const data = Array.from({ length: channels }, () => new Float32Array(frames));
        node.onaudioprocess({ outputBuffer: { numberOfChannels: channels, getChannelData: (c) => data[c] } });
        return Math.max(...data.map((d) => d.reduce((peak, x) => Math.max(peak, Math.abs(x)), 0)));
      };
      return node;
    }
    resume() { return Promise.resolve(); }
    close() { return Promise.resolve(); }
  };
}
// SDL looks for a microphone and resumes its audio context on a first key press or touch.
if (typeof navigator === 'undefined') globalThis.navigator = {};
if (typeof document === 'undefined') {
  globalThis.document = { getElementById() { return null; }, addEventListener() {} };
}
