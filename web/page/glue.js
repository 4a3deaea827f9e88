// Linked before the game's runtime (emcc --pre-js): hands the page script (page.js) the runtime's
// file systems, its heap and its run dependencies, once they exist, before the game's main runs.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  Module['mobbityPage'].prepare({
    FS: FS,
    IDBFS: IDBFS,
    heap: function () { return HEAPU8; },
    ccall: ccall,
    exports: Module,
    addRunDependency: addRunDependency,
    removeRunDependency: removeRunDependency,
  });
});
