# Read by ctest once the test programs have listed their tests. ctest starts the tests of the highest COST first, and
# learns each test's cost from its own runs (Testing/Temporary/CTestCostData.txt). A build's first run has none of
# those: it goes by these, so that the journeys which take minutes start first rather than last, where the whole run
# would wait for them. The costs are their seconds, roughly, under the sanitizers on a busy machine; the first pattern
# that a test matches gives its cost.
set(long_tests
    "^DailyLife\\.OverOneGameDay" 270
    "^Round\\." 180
    "^FaultTour\\..*AnsweredLate$" 150
    "^LevelStaging\\.TheTeamGathersOnce" 120
    "^DailyLife\\.NobodyFetchesAMeal" 115
    "^Survivor\\." 100
    "^NewCity\\." 95
    "^FirstLesson\\.TheWholeOpeningLesson" 85
    "^FaultTour\\." 60
    "^FaultyMonkey\\." 40
    "^FaultsBeforeTheCastle\\." 40
    "^JobChange\\.TheWindowsRead" 60
    "^LevelStaging\\.TheStripReads" 50
    "^DoubleTaps\\." 20
    "ReadsInBothLanguages|ReadInBothLanguages|AtEverySize|InBothLanguagesAndSizes" 30)

foreach(test IN LISTS game_tests_TESTS)
  set(patterns ${long_tests})
  while(patterns)
    list(POP_FRONT patterns pattern cost)
    if(test MATCHES "${pattern}")
      set_tests_properties("${test}" PROPERTIES COST ${cost})
      break()
    endif()
  endwhile()
endforeach()
