# Read by ctest once the test programs have listed their tests. ctest starts the tests of the highest COST first, and
# learns each test's cost from its own runs (Testing/Temporary/CTestCostData.txt). A build's first run has none of
# those: it goes by these, so that the journeys which take minutes start first rather than last, where the whole run
# would wait for them. The costs are their seconds, roughly, under the sanitizers on a busy machine; the first pattern
# that a test matches gives its cost.
set(long_tests
    "^Round\\..*/AnsweredLate$" 280
    "^DailyLife\\.OverOneGameDay" 270
    "^FaultTour\\..*/(Reconnect|Day|Tasks|Sheet)AnsweredLate$" 200
    "^Round\\." 185
    "^LevelStaging\\.TheTeamGathersOnce" 120
    "^DailyLife\\.NobodyFetchesAMeal" 115
    "^FaultTour\\..*/GoodsAnsweredLate$" 110
    "^Survivor\\." 100
    "^FaultTour\\..*/(Goods|Tasks)" 95
    "^NewCity\\." 95
    "^FirstLesson\\.TheWholeOpeningLesson" 85
    "^FaultyMonkey\\..*/AnsweredLate$" 70
    "^FaultTour\\..*AnsweredLate$" 60
    "^JobChange\\.TheWindowsRead" 60
    "^FaultTour\\." 50
    "^LevelStaging\\.TheStripReads" 50
    "^FaultsBeforeTheCastle\\." 30
    "^FaultyMonkey\\." 25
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
