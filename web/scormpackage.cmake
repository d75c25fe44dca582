# Writes the SCORM 1.2 package from the finished site: imsmanifest.xml with one SCO that
# lists every file of the site, zipped with them and the SCORM 1.2 schemas it names.
# cmake -DSITE=<site folder> -DOUTPUT=<zip> -DSTAGING=<scratch folder> -DSCHEMAS=<folder of the .xsd>
#       [-DSETTINGS=<query>] [-DMASTERY=<0..100>] [-DLAUNCH_DATA=<query>] [-DPUBLISH=<folder>]
#       -P scormpackage.cmake
# PUBLISH: where the manifest and the schemas are copied too (the site, for its teacher's page).
file(REMOVE_RECURSE "${STAGING}")
file(COPY "${SITE}/" DESTINATION "${STAGING}")
file(GLOB_RECURSE files RELATIVE "${STAGING}" "${STAGING}/*")
set(schemas imscp_rootv1p1p2.xsd adlcp_rootv1p2.xsd imsmd_rootv1p2p1.xsd ims_xml.xsd)
# A site that carries a package's manifest and schemas already: they are not the SCO's files.
list(REMOVE_ITEM files imsmanifest.xml ${schemas})
list(SORT files)
foreach(schema IN LISTS schemas)
    if(NOT EXISTS "${SCHEMAS}/${schema}")
        message(FATAL_ERROR "${SCHEMAS}/${schema} is missing: run npm ci in web/")
    endif()
    file(COPY "${SCHEMAS}/${schema}" DESTINATION "${STAGING}")
endforeach()

set(file_lines "")
foreach(file IN LISTS files)
    string(APPEND file_lines "      <file href=\"${file}\"/>\n")
endforeach()

# The teacher's settings fixed for the package, as the address would carry them.
set(parameters "")
if(SETTINGS)
    string(REPLACE "&" "&amp;" escaped "${SETTINGS}")
    string(REPLACE "\"" "&quot;" escaped "${escaped}")
    set(parameters " parameters=\"?${escaped}\"")
endif()

# The platform's mastery score, out of 100 as the score is sent, and the launch data the game
# reads (which series' score is kept: note=derniere or note=meilleure).
set(item_data "")
if(NOT "${LAUNCH_DATA}" STREQUAL "")
    string(REPLACE "&" "&amp;" escaped "${LAUNCH_DATA}")
    string(APPEND item_data "\n        <adlcp:datafromlms>${escaped}</adlcp:datafromlms>")
endif()
if(NOT "${MASTERY}" STREQUAL "")
    if(NOT MASTERY MATCHES "^[0-9]+$" OR MASTERY GREATER 100)
        message(FATAL_ERROR "the mastery score ${MASTERY} is not a whole number from 0 to 100")
    endif()
    string(APPEND item_data "\n        <adlcp:masteryscore>${MASTERY}</adlcp:masteryscore>")
endif()

file(WRITE "${STAGING}/imsmanifest.xml" "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<manifest identifier=\"org.virgolande.virgolande.scorm12\" version=\"1.0\"
    xmlns=\"http://www.imsproject.org/xsd/imscp_rootv1p1p2\"
    xmlns:adlcp=\"http://www.adlnet.org/xsd/adlcp_rootv1p2\"
    xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"
    xsi:schemaLocation=\"http://www.imsproject.org/xsd/imscp_rootv1p1p2 imscp_rootv1p1p2.xsd http://www.imsglobal.org/xsd/imsmd_rootv1p2p1 imsmd_rootv1p2p1.xsd http://www.adlnet.org/xsd/adlcp_rootv1p2 adlcp_rootv1p2.xsd\">
  <metadata>
    <schema>ADL SCORM</schema>
    <schemaversion>1.2</schemaversion>
  </metadata>
  <organizations default=\"virgolande\">
    <organization identifier=\"virgolande\">
      <title>VIRGOLANDE</title>
      <item identifier=\"series\" identifierref=\"game\" isvisible=\"true\"${parameters}>
        <title>VIRGOLANDE : placer et lire des nombres décimaux</title>${item_data}
      </item>
    </organization>
  </organizations>
  <resources>
    <resource identifier=\"game\" type=\"webcontent\" adlcp:scormtype=\"sco\" href=\"index.html\">
${file_lines}    </resource>
  </resources>
</manifest>
")

if(PUBLISH)
    file(COPY "${STAGING}/imsmanifest.xml" DESTINATION "${PUBLISH}")
    foreach(schema IN LISTS schemas)
        file(COPY "${STAGING}/${schema}" DESTINATION "${PUBLISH}")
    endforeach()
endif()

file(REMOVE "${OUTPUT}")
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf "${OUTPUT}" --format=zip imsmanifest.xml ${schemas} ${files}
    WORKING_DIRECTORY "${STAGING}" RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "could not write ${OUTPUT}")
endif()
