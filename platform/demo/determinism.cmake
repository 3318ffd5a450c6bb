# Runs the demonstration twice with one script and compares everything the runs wrote.
foreach(run 1 2)
  set(dir ${WORK}/run${run})
  file(REMOVE_RECURSE ${dir})
  file(MAKE_DIRECTORY ${dir})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env VPC_VIDEO=headless VPC_SCRIPT=${SCRIPT} "VPC_CLOCK=2024-03-01 12:00:00"
            VPC_AUDIO=wav:demo.wav ${DEMO}
    WORKING_DIRECTORY ${dir} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "run ${run} of the demonstration ended with status ${status}")
  endif()
endforeach()

foreach(name ${EXPECTED})
  if(NOT EXISTS ${WORK}/run1/${name})
    message(FATAL_ERROR "the demonstration wrote no ${name}")
  endif()
endforeach()

file(GLOB first RELATIVE ${WORK}/run1 ${WORK}/run1/*)
file(GLOB second RELATIVE ${WORK}/run2 ${WORK}/run2/*)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "the runs wrote different files: ${first} / ${second}")
endif()
foreach(name ${first})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/run1/${name} ${WORK}/run2/${name}
                  RESULT_VARIABLE different)
  if(different)
    message(FATAL_ERROR "${name} differs between the two runs")
  endif()
endforeach()
