#include "players/game_record.h"

#include "players/record_coding.h"

namespace tavli {

GameRecordBytes EncodeGameRecord(const GameRecord& record) {
  GameRecordBytes bytes{};
  RecordWriter out(bytes);
  out.PutDouble(record.GameDate);
  out.PutInt16(record.Winner);
  out.PutInt16(record.Kind);
  out.PutInt32(record.PlayerPips);
  out.PutInt32(record.ComputerPips);
  for (const auto wins : record.PlayerWins) out.PutInt32(wins);
  for (const auto wins : record.ComputerWins) out.PutInt32(wins);
  for (const auto doubles : record.Doubles) out.PutInt32(doubles);
  return bytes;
}

GameRecord DecodeGameRecord(const GameRecordBytes& bytes) {
  GameRecord record;
  RecordReader in(bytes);
  record.GameDate = in.GetDouble();
  record.Winner = in.GetInt16();
  record.Kind = in.GetInt16();
  record.PlayerPips = in.GetInt32();
  record.ComputerPips = in.GetInt32();
  for (auto& wins : record.PlayerWins) wins = in.GetInt32();
  for (auto& wins : record.ComputerWins) wins = in.GetInt32();
  for (auto& doubles : record.Doubles) doubles = in.GetInt32();
  return record;
}

}  // namespace tavli
