# The web tests' npm packages (puppeteer-core and what it needs), installed from the lock file
# into the build folder: cmake -DNPM=<npm> -DDIR=<folder with package.json and the lock file>
# -P npm_ci.cmake. npm's cache lives in that folder too. Once installed from a lock file, the
# same lock file installs nothing again, so the tests run without the registry from then on.
# puppeteer-core downloads no browser (the tests use Debian's chromium); the variable keeps any
# package from trying.

set(lock ${DIR}/package-lock.json)
set(stamp ${DIR}/node_modules/.zerelvo-lock-sha256)
file(SHA256 ${lock} wanted)
if(EXISTS ${stamp} AND EXISTS ${DIR}/node_modules/puppeteer-core/package.json)
    file(READ ${stamp} installed)
    if(installed STREQUAL wanted)
        message(STATUS "npm packages installed from this lock file already: ${DIR}/node_modules")
        return()
    endif()
endif()

set(ENV{PUPPETEER_SKIP_DOWNLOAD} 1)
set(ENV{npm_config_cache} ${DIR}/npm-cache)
set(ENV{npm_config_update_notifier} false)
execute_process(
    COMMAND ${NPM} ci --ignore-scripts --no-audit --no-fund --prefer-offline
    WORKING_DIRECTORY ${DIR}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "npm ci in ${DIR} failed (${result}): the npm registry is needed the first time")
endif()
file(WRITE ${stamp} ${wanted})
