# The message schema, generated from the .proto files. Sets SCHEMA_HEADERS for the precompiled headers.
add_library(schema INTERFACE)
set(SCHEMA_HEADERS "" CACHE INTERNAL "")
