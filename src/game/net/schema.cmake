# The message schema, generated from the .proto files. Sets SCHEMA_HEADERS for the precompiled headers.

set(GENERATED_DIR ${CMAKE_CURRENT_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${GENERATED_DIR})

# Declares the library `name`, made of the .proto files of a folder of src/, and sets `<name>_headers`.
function(add_proto_library name folder)
  file(GLOB protos CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.proto)
  list(TRANSFORM protos REPLACE "(.+)\\.proto$" "${GENERATED_DIR}/\\1.pb.h" OUTPUT_VARIABLE headers)
  list(TRANSFORM headers REPLACE "\\.h$" ".cc" OUTPUT_VARIABLE sources)
  add_custom_command(
    OUTPUT ${headers} ${sources}
    COMMAND protobuf::protoc --proto_path=. --cpp_out=${GENERATED_DIR} ${protos}
    DEPENDS ${protos}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    COMMENT "Generating ${name}")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} SYSTEM PUBLIC ${GENERATED_DIR})
  target_link_libraries(${name} PUBLIC protobuf::libprotobuf)
  target_compile_options(${name} PRIVATE -w -g0)
  set(${name}_headers ${headers} PARENT_SCOPE)
endfunction()

add_proto_library(schema game/net/proto)
set(SCHEMA_HEADERS ${schema_headers} CACHE INTERNAL "")
