# Precompiled headers for the heavy third-party headers that nearly every
# file of the big targets includes (the JSON library, spdlog, Google Test,
# Qt): parsed once per target instead of once per file. Project headers stay
# out of them, so that a change of one rebuilds no more than it did.
# clang-tidy reads the compile commands without them (scripts/stages/15-tidy.sh),
# so a file that forgets an #include still fails there.
option(QUORVIK_PCH "Precompile the third-party headers of the big targets" ON)

# quorvik_precompile(<target> <header>...): the target's own precompiled header.
function(quorvik_precompile target)
  if(QUORVIK_PCH)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# quorvik_precompile_like(<target> <model>): uses <model>'s precompiled header;
# both must be compiled with the same flags.
function(quorvik_precompile_like target model)
  if(QUORVIK_PCH)
    target_precompile_headers(${target} REUSE_FROM ${model})
  endif()
endfunction()
