# Validates the build settings and writes them into a generated header (in the build tree only).
string(LENGTH "${WUXIN_SAVE_PASS_PHRASE}" _len)
if(NOT _len EQUAL 28 OR NOT WUXIN_SAVE_PASS_PHRASE MATCHES "^[ -~]+$")
  message(FATAL_ERROR "WUXIN_SAVE_PASS_PHRASE must be 28 printable ASCII characters")
endif()
string(REPLACE "\\" "\\\\" WUXIN_SAVE_PASS_PHRASE_ESCAPED "${WUXIN_SAVE_PASS_PHRASE}")
string(REPLACE "\"" "\\\"" WUXIN_SAVE_PASS_PHRASE_ESCAPED "${WUXIN_SAVE_PASS_PHRASE_ESCAPED}")
if(NOT WUXIN_TIME_SERVICE_URL STREQUAL ""
   AND NOT WUXIN_TIME_SERVICE_URL MATCHES "^[Hh][Tt][Tt][Pp][Ss]?://[^/?#]")
  message(FATAL_ERROR "WUXIN_TIME_SERVICE_URL must be empty or an http:// or https:// address")
endif()
string(REPLACE "\\" "\\\\" WUXIN_TIME_SERVICE_URL_ESCAPED "${WUXIN_TIME_SERVICE_URL}")
string(REPLACE "\"" "\\\"" WUXIN_TIME_SERVICE_URL_ESCAPED "${WUXIN_TIME_SERVICE_URL_ESCAPED}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in
               ${CMAKE_BINARY_DIR}/generated/wuxin/build_settings.h @ONLY)
