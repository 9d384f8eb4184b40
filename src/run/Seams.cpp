/*
 * Gives the two default answers that come from the data tables; without a first car the id is 0.
 */
#include "run/Seams.h"

#include "core/tables/CarData.h"
#include "core/tables/SongData.h"

namespace fivelane {

std::vector<SongLevelData*> RunBoards::AllSongs() const {
    return SongDataManager::Instance().SongLevelDataSortList;
}

int Garage::SelectedCarId() const {
    const CarData* first = CarDataManager::Instance().GetFirstItem();
    return first ? first->CarId : 0;
}

}  // namespace fivelane
