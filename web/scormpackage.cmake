# Writes the SCORM 1.2 package from the finished site: imsmanifest.xml with one SCO that
# lists every file of the site, zipped with them.
# cmake -DSITE=<site folder> -DOUTPUT=<zip> -DSTAGING=<scratch folder> -DSETTINGS=<query> -P scormpackage.cmake
file(REMOVE_RECURSE "${STAGING}")
file(COPY "${SITE}/" DESTINATION "${STAGING}")
file(GLOB_RECURSE files RELATIVE "${STAGING}" "${STAGING}/*")
list(SORT files)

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

file(WRITE "${STAGING}/imsmanifest.xml" "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<manifest identifier=\"org.virgolande.virgolande.scorm12\" version=\"1.0\"
    xmlns=\"http://www.imsproject.org/xsd/imscp_rootv1p1p2\"
    xmlns:adlcp=\"http://www.adlnet.org/xsd/adlcp_rootv1p2\">
  <metadata>
    <schema>ADL SCORM</schema>
    <schemaversion>1.2</schemaversion>
  </metadata>
  <organizations default=\"virgolande\">
    <organization identifier=\"virgolande\">
      <title>VIRGOLANDE</title>
      <item identifier=\"series\" identifierref=\"game\" isvisible=\"true\"${parameters}>
        <title>VIRGOLANDE : placer et lire des nombres décimaux</title>
      </item>
    </organization>
  </organizations>
  <resources>
    <resource identifier=\"game\" type=\"webcontent\" adlcp:scormtype=\"sco\" href=\"index.html\">
${file_lines}    </resource>
  </resources>
</manifest>
")

file(REMOVE "${OUTPUT}")
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf "${OUTPUT}" --format=zip imsmanifest.xml ${files}
    WORKING_DIRECTORY "${STAGING}" RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "could not write ${OUTPUT}")
endif()
