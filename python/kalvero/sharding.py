"""Splitting a suite among runners: part K of N takes every N-th file of
the sorted list, starting with the K-th, as kalvero-cli --shard K/N does."""

from typing import List, Sequence, Tuple, TypeVar

T = TypeVar("T")


def parse_shard(text: str) -> Tuple[int, int]:
    """"2/4" -> (2, 4); ValueError for anything else."""
    index_text, slash, count_text = text.partition("/")
    if slash and index_text.isdigit() and count_text.isdigit():
        index, count = int(index_text), int(count_text)
        if 1 <= index <= count:
            return index, count
    raise ValueError(f"bad shard '{text}' (use K/N with 1 <= K <= N, e.g. 2/4)")


def shard_files(files: Sequence[str], index: int, count: int) -> List[str]:
    return sorted(set(files))[index - 1 :: count]
