# Lays out the folder "data" beside the programs: see src/platform/io/Resources.h.

set(MATCH3_ART_CACHE ${PROJECT_SOURCE_DIR}/build/art-cache CACHE PATH "Rendered sprites, shared by all builds")
set(data_dir ${PROJECT_BINARY_DIR}/data)

find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_file(MATCH3_FONT Andika-Bold.ttf PATHS /usr/share/fonts /usr/local/share/fonts
    PATH_SUFFIXES truetype/andika andika sil-andika sil-andika-fonts TTF REQUIRED)

file(MAKE_DIRECTORY ${data_dir})
file(COPY_FILE ${MATCH3_FONT} ${data_dir}/font.ttf ONLY_IF_DIFFERENT)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${data_dir}/content SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/sounds ${data_dir}/sounds SYMBOLIC)

add_custom_target(data ALL)

# Runs a script of tools/ whenever it, or one of the files that match SOURCES, has changed.
function(add_data_step name)
    cmake_parse_arguments(PARSE_ARGV 1 step "" "SCRIPT;COMMENT" "SOURCES;ARGUMENTS")
    cmake_path(GET step_SCRIPT PARENT_PATH script_dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${step_SOURCES} ${script_dir}/*.py)
    # The list is an input too, so that removing a file runs the step.
    file(CONFIGURE OUTPUT ${name}.sources CONTENT "${sources}")
    add_custom_command(OUTPUT ${name}.stamp
        COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/${step_SCRIPT} ${step_ARGUMENTS}
        COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/${name}.stamp
        DEPENDS ${sources} ${PROJECT_BINARY_DIR}/${name}.sources
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT ${step_COMMENT}
        VERBATIM)
    add_custom_target(${name} DEPENDS ${name}.stamp)
    add_dependencies(data ${name})
endfunction()

add_data_step(art COMMENT "Rendering the art"
    SCRIPT tools/art/render_art.py
    SOURCES assets/art/*.svg
    ARGUMENTS --source assets/art --out ${data_dir}/art --cache ${MATCH3_ART_CACHE})

add_data_step(levels COMMENT "Packing the levels"
    SCRIPT tools/levels/pack.py
    SOURCES content/levels/*.level
    ARGUMENTS content/levels --output ${data_dir}/levels/levels.json)
