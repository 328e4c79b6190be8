# The home-page address is handed to the web browser as one quoted command-line argument, so it
# may hold no double quote. Used by shell/common/CMakeLists.txt, and runnable as a script for its test:
#   cmake -D HOME_PAGE_ADDRESS=<address> -P cmake/HomePageAddress.cmake
function(tilvorn_check_home_page_address address)
  if(address MATCHES "\"")
    message(FATAL_ERROR "HOME_PAGE_ADDRESS must not contain a double quote: ${address}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  tilvorn_check_home_page_address("${HOME_PAGE_ADDRESS}")
endif()
