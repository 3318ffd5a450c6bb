# Checks the example of the scripting page: the page holds the script as it is, the script plays
# its round to the farewell (status 0), and two runs write the same files, byte for byte.
file(READ ${PAGE} page)
file(READ ${SCRIPT} script)
string(FIND "${page}" "${script}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${PAGE} does not show ${SCRIPT} as it is")
endif()

foreach(run 1 2)
  set(dir ${WORK}/run${run})
  file(REMOVE_RECURSE ${dir})
  file(MAKE_DIRECTORY ${dir})
  file(COPY ${GAME_DIR}/ DESTINATION ${dir})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env VPC_VIDEO=headless VPC_SCRIPT=${SCRIPT} "VPC_CLOCK=2024-03-01 12:00:00"
            VPC_AUDIO=wav:round.wav ./bruvio72
    WORKING_DIRECTORY ${dir} RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "run ${run} of the example ended with status ${status}: ${errors}")
  endif()
endforeach()

foreach(name setup.png credits.png title.png legend.png play.png count.png question.png farewell.png round.wav)
  if(NOT EXISTS ${WORK}/run1/${name})
    message(FATAL_ERROR "the example wrote no ${name}")
  endif()
endforeach()
file(READ ${WORK}/run1/farewell.txt farewell)
string(FIND "${farewell}" "Grazie per aver giocato a Bruvio !!!" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the example did not reach the farewell screen: ${farewell}")
endif()

# The comparison the scripting page shows.
execute_process(COMMAND diff -r ${WORK}/run1 ${WORK}/run2 RESULT_VARIABLE different OUTPUT_VARIABLE differences)
if(different)
  message(FATAL_ERROR "the two runs differ: ${differences}")
endif()
