# The one place a layer with screens registers them with the app.
#
# client_scenes(LAYER <layer> HEADER <header> REGISTER <function>
#               [BUNDLE <folder under content/> KEYS <scene key>... [LABELS <label>...]])
#   The app links <layer> and calls <function>(engine::SceneManager&), declared in <header>, at start-up,
#   so the layer's scene builders are known by key. BUNDLE packs content/<folder> as a downloadable bundle
#   holding the scene data of KEYS (the catalogue lists it, the local-content switch embeds it).
function(client_scenes)
  cmake_parse_arguments(ARG "" "LAYER;HEADER;REGISTER;BUNDLE" "KEYS;LABELS" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY CLIENT_SCENE_LAYERS ${ARG_LAYER})
  set_property(GLOBAL APPEND PROPERTY CLIENT_SCENE_HEADERS ${ARG_HEADER})
  set_property(GLOBAL APPEND PROPERTY CLIENT_SCENE_REGISTRARS ${ARG_REGISTER})
  if(ARG_BUNDLE)
    set_property(GLOBAL APPEND PROPERTY CLIENT_BUNDLES ${ARG_BUNDLE})
    set_property(GLOBAL PROPERTY CLIENT_BUNDLE_${ARG_BUNDLE}_KEYS ${ARG_KEYS})
    set_property(GLOBAL PROPERTY CLIENT_BUNDLE_${ARG_BUNDLE}_LABELS ${ARG_LABELS})
  endif()
endfunction()

# Writes <output>: the definition of app::registerLayerScenes() calling every registered function.
function(client_scenes_source output)
  get_property(headers GLOBAL PROPERTY CLIENT_SCENE_HEADERS)
  get_property(registrars GLOBAL PROPERTY CLIENT_SCENE_REGISTRARS)
  set(includes "")
  foreach(header IN LISTS headers)
    string(APPEND includes "#include \"${header}\"\n")
  endforeach()
  set(calls "")
  foreach(registrar IN LISTS registrars)
    string(APPEND calls "    ${registrar}(scenes);\n")
  endforeach()
  file(CONFIGURE OUTPUT ${output} CONTENT "// Made by the build from the layers' client_scenes() calls.
#include \"app/LayerScenes.h\"

${includes}
namespace app {

void registerLayerScenes(engine::SceneManager& scenes) {
${calls}}

} // namespace app
")
endfunction()
