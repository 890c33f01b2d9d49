// Emscripten library: runtime helpers that the SDL2 built from source and
// our EM_JS code call, which the link would otherwise leave out.
mergeInto(LibraryManager.library, {
  letterfall_runtime_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  letterfall_runtime_helpers: function() {},
});
